#pragma once

// Finding a window's widgets the way a test looks at them: by object name.

#include <QByteArray>
#include <QObject>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace hy::test {

// The child of `parent` (at any depth) of type T with the object name `name`, or null:
// for the widgets a window has only in some cases.
template <typename T>
T* find(const QObject* parent, const char* name)
{
    return parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// The child of `parent` (at any depth) of type T with the object name `name`. A test
// never goes on without the widget it asked for: when there is none, the test program
// ends at once with a message that names both.
template <typename T>
T* child(const QObject* parent, const char* name)
{
    T* found = find<T>(parent, name);
    if (!found) {
        std::fprintf(stderr, "FAIL: no child named %s (of the type asked for) below %s\n", name,
                     parent ? parent->objectName().toUtf8().constData() : "(null)");
        std::abort();
    }
    return found;
}

// The `index`-th (in the order they were made) of the children of `parent` of type T
// that share the object name `name`, the style sheet's name for a group of widgets
// ("StatValue", "WarnBtn"). Ends the test program when there is no such child.
template <typename T>
T* nth(const QObject* parent, const char* name, int index)
{
    const QList<T*> all = parent ? parent->findChildren<T*>(QString::fromLatin1(name)) : QList<T*>();
    if (index < 0 || index >= all.size()) {
        std::fprintf(stderr, "FAIL: no child %d named %s (of the type asked for)\n", index, name);
        std::abort();
    }
    return all.at(index);
}

// The same for a parent held by a smart pointer.
template <typename T, typename Owner>
T* child(const std::unique_ptr<Owner>& parent, const char* name)
{
    return child<T>(parent.get(), name);
}

template <typename T, typename Owner>
T* find(const std::unique_ptr<Owner>& parent, const char* name)
{
    return find<T>(parent.get(), name);
}

} // namespace hy::test
