// The illustrated help guides: each is a fixed run of pages, a picture with a
// text, and the guides that lead into an example tournament end on a page
// that offers to open it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zq::app {

// One guide. Page i shows imagePaths[i] with the text of the catalogue key
// named textKeys[i]; both lists have the guide's page count.
struct HelpGuide
{
    // The name of the catalogue key of the guide's title.
    QString titleKey;
    // The asset path of each page's picture, in page order.
    QStringList imagePaths;
    // The name of the catalogue key of each page's text, in page order.
    QStringList textKeys;
    // The example tournament (1 to 4) the guide ends on; its last page then
    // asks whether to open it.
    std::optional<int> exampleNumber;

    int pageCount() const { return int(imagePaths.size()); }
    // Whether page `index` is the closing question about the example tournament.
    bool isQuestionPage(int index) const
    {
        return exampleNumber.has_value() && index == pageCount() - 1;
    }
};

// The picture and the text of the closing question of the example guides.
inline constexpr char kExampleQuestionPicture[] = "assets/help_guides/tournament_example.jpg";
inline constexpr char kExampleQuestionTextKey[] = "help_tournament_final_step_question";

// The nine guides. The main page's help menu offers the first eight, the
// general guide follows the first sign-in and a rerun of the introduction,
// and the help options page offers the first two.
extern const HelpGuide createTournamentGuide;
extern const HelpGuide logInTournamentGuide;
extern const HelpGuide basicManagementGuide;
extern const HelpGuide advancedManagementGuide;
extern const HelpGuide example1Guide;
extern const HelpGuide example2Guide;
extern const HelpGuide example3Guide;
extern const HelpGuide example4Guide;
extern const HelpGuide generalGuide;

// The nine guides in the order above.
const QList<const HelpGuide *> &allHelpGuides();

} // namespace zq::app
