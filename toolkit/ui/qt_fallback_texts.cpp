/*
 * Lists Qt control texts by context and English source, and translates them for a few languages
 * from tables compiled into the program. A language code selects a table through kTables,
 * forLanguage wraps that table in a translator, and translate scans it on each request. The arrays
 * are constants with static storage, so callers and translators share plain pointers that stay
 * valid and must not be freed. Adding a language takes an .inc file, an array that includes it and
 * a row in kTables.
 */
#include "toolkit/ui/qt_fallback_texts.h"

#include <cstring>
#include <iterator>

namespace zq {

namespace {

// Context and source together identify a text: "Open" stands under QPlatformTheme and again under
// QFileDialog, where "&Open" is a separate entry. The "&", "%1" and line breaks belong to the key.
// Translation does not read this list; qtControlTexts hands it out.
constexpr QtControlText kTexts[] = {
    {"QPlatformTheme", "OK"},
    {"QPlatformTheme", "&No"},
    {"QPlatformTheme", "&Yes"},
    {"QPlatformTheme", "Help"},
    {"QPlatformTheme", "Open"},
    {"QPlatformTheme", "Save"},
    {"QPlatformTheme", "Abort"},
    {"QPlatformTheme", "Apply"},
    {"QPlatformTheme", "Close"},
    {"QPlatformTheme", "Reset"},
    {"QPlatformTheme", "Retry"},
    {"QPlatformTheme", "Restore Defaults"},
    {"QPlatformTheme", "Cancel"},
    {"QPlatformTheme", "Ignore"},
    {"QPlatformTheme", "N&o to All"},
    {"QPlatformTheme", "Save All"},
    {"QPlatformTheme", "Discard"},
    {"QPlatformTheme", "Yes to &All"},
    {"QFileDialog", "Back"},
    {"QFileDialog", "Open"},
    {"QFileDialog", "&Open"},
    {"QFileDialog", "&Save"},
    {"QFileDialog", "Files"},
    {"QFileDialog", "Are you sure you want to delete '%1'?"},
    {"QFileDialog", "File &name:"},
    {"QFileDialog", "Delete"},
    {"QFileDialog", "New Folder"},
    {"QFileDialog", "Parent Directory"},
    {"QFileDialog", "&New Folder"},
    {"QFileDialog", "Remove"},
    {"QFileDialog", "Look in:"},
    {"QFileDialog", "Create a New Folder"},
    {"QFileDialog", "Files of type:"},
    {"QFileDialog", "Find Directory"},
    {"QFileDialog", "Show &hidden files"},
    {"QFileDialog", "Save As"},
    {"QFileDialog",
        "%1\nDirectory not found.\nPlease verify the correct directory name was given."},
    {"QFileDialog", "Sidebar"},
    {"QFileDialog", "List View"},
    {"QFileDialog", "&Choose"},
    {"QFileDialog", "&Delete"},
    {"QFileDialog", "All files (*)"},
    {"QFileDialog", "All Files (*)"},
    {"QFileDialog", "Directories"},
    {"QFileDialog", "&Rename"},
    {"QFileDialog", "Directory:"},
    {"QFileDialog", "Forward"},
    {"QFileDialog", "Go forward"},
    {"QFileDialog", "Go to the parent directory"},
    {"QFileDialog", "Recent Places"},
    {"QFileDialog", "Go back"},
    {"QFileDialog", "Change to detail view mode"},
    {"QFileDialog", "Create New Folder"},
    {"QFileDialog", "Detail View"},
    {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."},
    {"QFileDialog", "Change to list view mode"},
    {"QLineEdit", "Cu&t"},
    {"QLineEdit", "&Copy"},
    {"QLineEdit", "&Redo"},
    {"QLineEdit", "&Undo"},
    {"QLineEdit", "&Paste"},
    {"QLineEdit", "Delete"},
    {"QLineEdit", "Select All"},
    {"QWidgetTextControl", "Cu&t"},
    {"QWidgetTextControl", "&Copy"},
    {"QWidgetTextControl", "&Redo"},
    {"QWidgetTextControl", "&Undo"},
    {"QWidgetTextControl", "&Paste"},
    {"QWidgetTextControl", "Delete"},
    {"QWidgetTextControl", "Select All"},
    {"QWidgetTextControl", "Copy &Link Location"},
    {"QFileSystemModel", "Kind"},
    {"QFileSystemModel", "Name"},
    {"QFileSystemModel", "Size"},
    {"QFileSystemModel", "Type"},
    {"QFileSystemModel", "My Computer"},
    {"QFileSystemModel", "Computer"},
    {"QFileSystemModel", "Date Modified"},
};

// A language's table lists the texts of kTexts it translates, in any order,
// with "&" marking the shortcut letter as Qt's own translations do. Every
// table is part of the build: a missing one stops the compilation.
constexpr QtControlTranslation k_hi[] = {
#include "toolkit/ui/qt_fallback/hi.inc"
};
// An .inc file supplies just the initialisers between the braces. The array's length follows from
// them, so a new entry needs no count changed here.
constexpr QtControlTranslation k_id[] = {
#include "toolkit/ui/qt_fallback/id.inc"
};
constexpr QtControlTranslation k_no[] = {
#include "toolkit/ui/qt_fallback/no.inc"
};
constexpr QtControlTranslation k_ro[] = {
#include "toolkit/ui/qt_fallback/ro.inc"
};
constexpr QtControlTranslation k_sv[] = {
#include "toolkit/ui/qt_fallback/sv.inc"
};
constexpr QtControlTranslation k_th[] = {
#include "toolkit/ui/qt_fallback/th.inc"
};
constexpr QtControlTranslation k_vi[] = {
#include "toolkit/ui/qt_fallback/vi.inc"
};

// Ties a language code to its array. The length travels along because a pointer to the first entry
// does not carry it.
struct LanguageTable
{
    QStringView code;
    const QtControlTranslation *texts;
    int count;
};

// Stands below the arrays because std::size needs their complete types.
constexpr LanguageTable kTables[] = {
    {u"hi", k_hi, int(std::size(k_hi))},
    {u"id", k_id, int(std::size(k_id))},
    {u"no", k_no, int(std::size(k_no))},
    {u"ro", k_ro, int(std::size(k_ro))},
    {u"sv", k_sv, int(std::size(k_sv))},
    {u"th", k_th, int(std::size(k_th))},
    {u"vi", k_vi, int(std::size(k_vi))},
};

} // namespace

// The count is written unconditionally, so the pointer must not be null.
const QtControlText *qtControlTexts(int *count)
{
    *count = int(std::size(kTexts));
    return kTexts;
}

const QtControlTranslation *QtFallbackTexts::table(const QString &languageCode, int *count)
{
    for (const LanguageTable &language : kTables) {
        // The match is exact and case-sensitive: "sv" finds its table, while "sv_SE" and "SV" find
        // none.
        if (language.code == languageCode) {
            *count = language.count;
            return language.texts;
        }
    }
    *count = 0;
    return nullptr;
}

std::unique_ptr<QtFallbackTexts> QtFallbackTexts::forLanguage(const QString &languageCode)
{
    int count = 0;
    const QtControlTranslation *texts = table(languageCode, &count);
    if (!texts)
        return nullptr;
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<QtFallbackTexts>(new QtFallbackTexts(texts, count));
}

QtFallbackTexts::QtFallbackTexts(const QtControlTranslation *table, int count)
    : m_table(table)
    , m_count(count)
{ }

// The disambiguation and the plural number are ignored, so one source text has one translation per
// context.
QString QtFallbackTexts::translate(
    const char *context, const char *sourceText, const char *, int) const
{
    if (!context || !sourceText)
        return {};
    for (int i = 0; i < m_count; ++i) {
        const QtControlTranslation &entry = m_table[i];
        // The strings are compared by content, since Qt passes pointers of its own. Should a table
        // hold the same pair twice, the first entry wins.
        if (std::strcmp(entry.context, context) == 0 && std::strcmp(entry.source, sourceText) == 0)
            return QString::fromUtf16(entry.text);
    }
    // A null string tells Qt that there is no entry here; it then asks the other installed
    // translators and finally shows the source text.
    return {};
}

} // namespace zq
