// A text document for HTML from outside the application (texts that
// organisers write). It shows the static subset QTextDocument understands and
// loads nothing the text points at: no pictures, style sheets or other
// resources, remote or local, so a text can neither reach the network nor
// show the user's files. QTextDocument runs no scripts.
#pragma once

#include <QtGui/QTextDocument>

namespace zq {

class StaticHtmlDocument : public QTextDocument
{
    Q_OBJECT

public:
    using QTextDocument::QTextDocument;

    // Reads `html` without its <link> elements, which point at nothing this
    // document loads: Qt's reader takes an unclosed <link> for an element
    // that holds all that follows it, and the rest of the text was lost.
    void setStaticHtml(const QString &html);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace zq
