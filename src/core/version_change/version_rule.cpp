#include "core/version_change/version_rule.h"

#include "core/base/i18n.h"

namespace hy::version_rule {

namespace {

// The world's version as a sentence shows it: its game version when recorded, else its
// data version.
QString world_shown(const level_dat::WorldVersion& v)
{
    if (!v.name.isEmpty())
        return v.name;
    return i18n::tr("version_rule", "data version %1").arg(*v.data_version);
}

QString target_shown(const Target& t)
{
    return t.name.isEmpty() ? i18n::tr("version_rule", "the chosen version") : t.name;
}

} // namespace

Verdict judge(const World& world, const Target& target)
{
    if (!world.exists)
        return {};
    if (!world.version)
        return {Verdict::Warning,
                i18n::tr("version_rule", "The world's version could not be read (%1), so it cannot be checked "
                                         "against %2. A backup of the world is taken first.")
                    .arg(world.read_error, target_shown(target))};
    const level_dat::WorldVersion& v = *world.version;
    if (!v.data_version) {
        // Worlds from before 1.9 record no data version, and every version that
        // publishes one is newer than they are.
        if (target.data_version)
            return {};
        return {Verdict::Warning,
                i18n::tr("version_rule", "This world comes from a game version older than 1.9 and %1 does not "
                                         "say which worlds it can open, so they cannot be compared. A backup "
                                         "of the world is taken first.")
                    .arg(target_shown(target))};
    }
    if (!target.data_version)
        return {Verdict::Warning,
                i18n::tr("version_rule", "%1 does not say which worlds it can open, so it cannot be checked against "
                                         "this world (last played with %2). If %2 is newer, the world will not "
                                         "open; a backup of the world is taken first.")
                    .arg(target_shown(target), world_shown(v))};
    if (*target.data_version < *v.data_version)
        return {Verdict::Refused,
                i18n::tr("version_rule", "This world was last played with a newer game version (%1); older "
                                         "versions cannot open it. Choose %1 or a later version.")
                    .arg(world_shown(v))};
    return {};
}

} // namespace hy::version_rule
