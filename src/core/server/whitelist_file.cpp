#include "core/server/whitelist_file.h"

#include "core/base/error.h"
#include "core/base/i18n.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace hy::whitelist_file {

using json_io::Json;

namespace {

bool has_name(const Json& element, const std::string& name)
{
    if (!element.is_object())
        return false;
    const auto it = element.find("name");
    return it != element.end() && it->is_string() && it->get_ref<const std::string&>() == name;
}

bool is_utf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(decoder(bytes));
    return !decoder.hasError();
}

// The file's list; an empty one when there is no file. Throws hy::Error naming the
// file and the problem when it exists but does not hold a readable JSON array.
Json read_list(const QString& path)
{
    if (!QFileInfo::exists(path))
        return Json::array();
    const auto refuse = [&](const QString& problem) {
        return Error(i18n::tr("whitelist_file", "Cannot update %1: %2. The file was left as it is.")
                         .arg(QDir::toNativeSeparators(path), problem));
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw refuse(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw refuse(file.errorString());
    if (!is_utf8(bytes))
        throw refuse(i18n::tr("whitelist_file", "it is not UTF-8 text"));
    Json list;
    try {
        list = json_io::parse(bytes, i18n::tr("whitelist_file", "it is not valid JSON"));
    } catch (const Error& e) {
        throw refuse(e.message());
    }
    if (!list.is_array())
        throw refuse(i18n::tr("whitelist_file", "it does not hold a JSON list"));
    return list;
}

} // namespace

QString whitelist_path(const QString& server_dir)
{
    return QDir(server_dir).filePath(QStringLiteral("whitelist.json"));
}

Json _apply_edit(Json list, const QString& name, bool add)
{
    const std::string key = json_io::utf8(name);
    if (add) {
        for (const Json& element : list) {
            if (has_name(element, key))
                return list;
        }
        Json entry = Json::object();
        entry["uuid"] = "";
        entry["name"] = key;
        list.push_back(std::move(entry));
        return list;
    }
    Json kept = Json::array();
    for (Json& element : list) {
        if (!has_name(element, key))
            kept.push_back(std::move(element));
    }
    return kept;
}

EditResult edit(const QString& server_dir, const QString& name, bool add, const platform::PlatformProfile& profile)
{
    const QString path = whitelist_path(server_dir);
    // Writing would make the folder anew: a deleted server's, say, moved away.
    if (server_dir.isEmpty() || !QFileInfo(server_dir).isDir())
        return {Outcome::NotWritten, i18n::tr("whitelist_file", "Cannot write %1: the server folder does not exist")
                                         .arg(QDir::toNativeSeparators(path))};
    Json list;
    try {
        list = read_list(path);
    } catch (const std::exception& e) {
        return {Outcome::Unreadable, error_text(e)};
    }
    try {
        json_io::write_json(path, _apply_edit(std::move(list), name, add), text_io::Access::Default,
                            QString::fromStdString(profile.eol));
    } catch (const std::exception& e) {
        return {Outcome::NotWritten, error_text(e)};
    }
    return {Outcome::Updated, {}};
}

} // namespace hy::whitelist_file
