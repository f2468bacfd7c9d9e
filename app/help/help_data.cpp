/*
 * Builds the help guides once, as constants, and lists their addresses in a fixed order. makeGuide
 * derives the picture paths and text keys from two base names and a step count, adding to both
 * lists together so that they stay equally long, as the page lookup by index requires.
 */
#include "app/help/help_data.h"

namespace zq::app {

namespace {

// A guide of `steps` step pages: pictures assets/help_guides/<picture base>_<i>.jpg
// and texts <text base>_step<i>, i counting from 1; a guide with an example
// tournament adds the closing question after them.
HelpGuide makeGuide(const char *titleKey, const char *pictureBase, const char *textBase, int steps,
    std::optional<int> exampleNumber)
{
    HelpGuide guide;
    guide.titleKey = QString::fromLatin1(titleKey);
    // Names count from 1 but the lists from 0, so page 0 shows the picture ending in _1 and the
    // text ending in _step1.
    for (int i = 1; i <= steps; ++i) {
        guide.imagePaths.append(
            QStringLiteral("assets/help_guides/%1_%2.jpg").arg(QLatin1String(pictureBase)).arg(i));
        guide.textKeys.append(QStringLiteral("%1_step%2").arg(QLatin1String(textBase)).arg(i));
    }
    // Must come after the steps, since HelpGuide::isQuestionPage takes the last page for the
    // question.
    if (exampleNumber) {
        guide.imagePaths.append(QString::fromLatin1(kExampleQuestionPicture));
        guide.textKeys.append(QString::fromLatin1(kExampleQuestionTextKey));
    }
    guide.exampleNumber = exampleNumber;
    return guide;
}

} // namespace

const HelpGuide createTournamentGuide = makeGuide(
    "help_create_tournament_title", "create_tournament", "help_create_tournament", 4, std::nullopt);
// Three steps and the question make four pages; createTournamentGuide also has four, but all of
// them are steps.
const HelpGuide logInTournamentGuide = makeGuide(
    "help_log_in_tournament_title", "log_in_tournament", "help_log_in_tournament", 3, 1);
// The step count must match the numbered pictures and texts that exist, as nothing here checks
// them.
const HelpGuide basicManagementGuide = makeGuide("help_basic_management_tournament_title",
    "basic_tournament_management", "help_basic_management_tournament", 5, 2);
const HelpGuide advancedManagementGuide = makeGuide("help_advanced_management_tournament_title",
    "advanced_tournament_management", "help_advanced_management_tournament", 5, 2);
const HelpGuide example1Guide = makeGuide("help_example1_title", "example1", "help_example1", 7, 1);
const HelpGuide example2Guide = makeGuide("help_example2_title", "example2", "help_example2", 9, 2);
const HelpGuide example3Guide = makeGuide("help_example3_title", "example3", "help_example3", 9, 3);
const HelpGuide example4Guide
    = makeGuide("help_example4_title", "example4", "help_example4", 11, 4);
const HelpGuide generalGuide
    = makeGuide("help_general_title", "general", "help_general", 2, std::nullopt);

// The list holds pointers to the constants above, not copies, and is built on the first call; the
// returned reference stays valid until the program's static objects are destroyed.
const QList<const HelpGuide *> &allHelpGuides()
{
    static const QList<const HelpGuide *> guides = {&createTournamentGuide, &logInTournamentGuide,
        &basicManagementGuide, &advancedManagementGuide, &example1Guide, &example2Guide,
        &example3Guide, &example4Guide, &generalGuide};
    return guides;
}

} // namespace zq::app
