#pragma once

#include "core/server/server_kind.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

namespace hy::installers {

// What an installation reports back: named text values in a fixed order
// (vanilla: mc_version, java_exe, server_jar; server pack: zip, java, then what was
// found in it of game_version, loader and loader_version).
using InstallResult = QList<QPair<QString, QString>>;

// The versions an installation reports, for the server's entry.
server_kind::Versions versions_of(const InstallResult& result);

} // namespace hy::installers

// Lists of pairs of strings are known to the meta-type system as they are, so the
// result travels through queued connections without a declaration of its own.
static_assert(QMetaTypeId2<hy::installers::InstallResult>::Defined);
