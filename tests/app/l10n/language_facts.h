#pragma once

// What the table test of the languages knows about each language: the keys
// that keep the English text, where its line breaks or numbered steps differ
// from the English text, and texts quoted word for word, alone or joined as
// the screens join them. Each language writes its facts in facts/<code>.inc.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <vector>

// A piece of a joined text: a key's text, a key's text with its arguments (an
// argument "@key" stands for the text of that key), or a literal.
struct Piece
{
    QString key; // empty for a literal
    QVariantList arguments = {};
    QString literal = {};
};

inline Piece text(const char *key)
{
    return {QString::fromLatin1(key)};
}

inline Piece call(const char *key, QVariantList arguments)
{
    return {QString::fromLatin1(key), std::move(arguments)};
}

inline Piece literal(const char16_t *text)
{
    return {QString(), {}, QString::fromUtf16(text)};
}

struct EdgeCase
{
    const char *name;
    std::vector<Piece> pieces;
    const char16_t *expected;
};

struct LanguageFacts
{
    QString code;
    // Keys of their own (not aliases, not the four texts common to all
    // languages) whose text is exactly the English one.
    QStringList sameAsEnglish;
    // Keys whose count of line breaks, or of numbered steps "(1)", "(2)" ...,
    // differs from the English text, with the language's own count.
    std::map<QString, int> lineBreaks = {};
    std::map<QString, int> steps = {};
    std::vector<EdgeCase> edgeCases = {};
};
