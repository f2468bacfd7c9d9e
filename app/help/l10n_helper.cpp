/*
 * Turns the key names that guide data carries into display texts. A hash from name to key is built
 * from a fixed list on first use and then shared by later calls. getString looks the name up there
 * and asks the catalogue it was given for the text, so the same name follows whichever language
 * the caller passes in. A name outside the list yields a visible message instead of an error.
 */
#include "app/help/l10n_helper.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/localization_key.h"

#include <QHash>

#include <initializer_list>

namespace zq::app {

namespace {

using l10n::Key;

// The keys a guide may name. A key outside this list is not a guide text,
// even though the catalogue has it.
const QHash<QString, Key> &guideKeys()
{
    // The lambda runs once, on the first call; C++ makes other threads wait until the static is
    // ready. The hash is const from then on, so the returned reference stays valid until the
    // program shuts down.
    static const QHash<QString, Key> keys = [] {
        // A guide that names a new text needs its key here too, or getString answers with the
        // not-found message.
        const std::initializer_list<Key> list = {
            // The titles.
            Key::help_create_tournament_title,
            Key::help_log_in_tournament_title,
            Key::help_basic_management_tournament_title,
            Key::help_advanced_management_tournament_title,
            Key::help_example1_title,
            Key::help_example2_title,
            Key::help_example3_title,
            Key::help_example4_title,
            Key::help_general_title,
            // The steps.
            Key::help_create_tournament_step1,
            Key::help_create_tournament_step2,
            Key::help_create_tournament_step3,
            Key::help_create_tournament_step4,
            Key::help_log_in_tournament_step1,
            Key::help_log_in_tournament_step2,
            Key::help_log_in_tournament_step3,
            Key::help_basic_management_tournament_step1,
            Key::help_basic_management_tournament_step2,
            Key::help_basic_management_tournament_step3,
            Key::help_basic_management_tournament_step4,
            Key::help_basic_management_tournament_step5,
            Key::help_advanced_management_tournament_step1,
            Key::help_advanced_management_tournament_step2,
            Key::help_advanced_management_tournament_step3,
            Key::help_advanced_management_tournament_step4,
            Key::help_advanced_management_tournament_step5,
            Key::help_example1_step1,
            Key::help_example1_step2,
            Key::help_example1_step3,
            Key::help_example1_step4,
            Key::help_example1_step5,
            Key::help_example1_step6,
            Key::help_example1_step7,
            Key::help_example2_step1,
            Key::help_example2_step2,
            Key::help_example2_step3,
            Key::help_example2_step4,
            Key::help_example2_step5,
            Key::help_example2_step6,
            Key::help_example2_step7,
            Key::help_example2_step8,
            Key::help_example2_step9,
            Key::help_example3_step1,
            Key::help_example3_step2,
            Key::help_example3_step3,
            Key::help_example3_step4,
            Key::help_example3_step5,
            Key::help_example3_step6,
            Key::help_example3_step7,
            Key::help_example3_step8,
            Key::help_example3_step9,
            Key::help_example4_step1,
            Key::help_example4_step2,
            Key::help_example4_step3,
            Key::help_example4_step4,
            Key::help_example4_step5,
            Key::help_example4_step6,
            Key::help_example4_step7,
            Key::help_example4_step8,
            Key::help_example4_step9,
            Key::help_example4_step10,
            Key::help_example4_step11,
            Key::help_general_step1,
            Key::help_general_step2,
            // The closing question of the example guides and its answers.
            Key::help_tournament_final_step_question,
            Key::yes,
            Key::no,
        };
        QHash<QString, Key> byName;
        for (const Key key : list) {
            // The view carries its own length and need not end in a null character, so the size is
            // passed on. fromLatin1 copies the characters, leaving the hash independent of the
            // view.
            const std::string_view name = l10n::keyName(key);
            byName.insert(QString::fromLatin1(name.data(), qsizetype(name.size())), key);
        }
        return byName;
    }();
    return keys;
}

} // namespace

QString L10nHelper::getString(const AppLocalizations &localizations, QStringView name)
{
    // The hash is keyed by QString, so the view is copied for the lookup. Case counts: "yes" is
    // found, "Yes" is not.
    const auto found = guideKeys().constFind(name.toString());
    if (found == guideKeys().constEnd())
        return QStringLiteral("Key not found: ") + name.toString();
    // text() returns the stored text with no argument places filled, so the list should hold only
    // keys that take no arguments.
    return localizations.text(*found);
}

} // namespace zq::app
