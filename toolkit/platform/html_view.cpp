/*
 * Lays out an HTML text at the widget's width, shortens it to a line limit if one is set, and
 * paints the result. The setters and a font change only store their input and call invalidate();
 * the next query or paint rebuilds the document through ensureLaidOut(). That step fills m_shown,
 * m_cut and m_laidOutWidth together, so code that reads them must call it first.
 */
#include "toolkit/platform/html_view.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainter>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextLayout>

#include "toolkit/platform/static_html_document.h"

namespace zq {

namespace {

// Must stay a single UTF-16 unit: cutAtLimit() takes it back with one deletePreviousChar().
const QString kEllipsis = QStringLiteral("\u2026");

} // namespace

HtmlView::HtmlView(QWidget *parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

HtmlView::~HtmlView() = default;

void HtmlView::setHtml(const QString &html)
{
    m_html = html;
    invalidate();
}

void HtmlView::setElementStyles(const QString &css)
{
    m_css = css;
    invalidate();
}

void HtmlView::setMaxLines(int lines)
{
    m_maxLines = qMax(0, lines);
    invalidate();
}

// The view keeps ownership. The pointer goes stale at the next invalidate() or at a new layout for
// another width.
const StaticHtmlDocument *HtmlView::shownDocument() const
{
    ensureLaidOut();
    return m_shown.get();
}

bool HtmlView::isCut() const
{
    ensureLaidOut();
    return m_cut;
}

std::unique_ptr<StaticHtmlDocument> HtmlView::makeDocument(int width) const
{
    auto document = std::make_unique<StaticHtmlDocument>();
    document->setDefaultFont(font());
    // Set ahead of the text because Qt applies a default style sheet only to HTML that is set
    // afterwards.
    document->setDefaultStyleSheet(m_css);
    document->setDocumentMargin(0);
    document->setStaticHtml(m_html);
    document->setTextWidth(width);
    // Lays the whole text out now, so its lines can be counted.
    document->size();
    return document;
}

void HtmlView::invalidate()
{
    m_shown.reset();
    m_laidOutWidth = -1;
    // The height may differ now, so the parent layout has to ask for the size hints again.
    updateGeometry();
    update();
}

void HtmlView::ensureLaidOut() const
{
    if (m_shown && m_laidOutWidth == width())
        return;
    m_laidOutWidth = width();
    m_shown = makeDocument(m_laidOutWidth);
    m_cut = m_maxLines > 0 && lineCount(*m_shown) > m_maxLines;
    if (m_cut)
        cutAtLimit(*m_shown);
}

int HtmlView::lineCount(const StaticHtmlDocument &document) const
{
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.isVisible() && block.layout())
            lines += block.layout()->lineCount();
    }
    return lines;
}

// The document position just after the last line that still fits.
int HtmlView::cutPosition(const StaticHtmlDocument &document) const
{
    int remaining = m_maxLines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!block.isVisible() || !layout)
            continue;
        if (layout->lineCount() >= remaining) {
            const QTextLine line = layout->lineAt(remaining - 1);
            // textStart() counts from the start of the block, so the block's own position is added
            // to get a document position.
            return block.position() + line.textStart() + line.textLength();
        }
        remaining -= layout->lineCount();
    }
    return document.characterCount() - 1;
}

void HtmlView::cutAtLimit(StaticHtmlDocument &document) const
{
    int position = cutPosition(document);
    // The ellipsis may not fit after the last line's text; give up characters
    // until the cut text with its ellipsis keeps to the limit.
    while (true) {
        // Each pass drops everything behind position. On the first pass that is the text beyond
        // the limit, later the one character given up below.
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // Trailing blanks and line breaks before the ellipsis read as a gap.
        while (position > 0) {
            const QChar last = document.characterAt(position - 1);
            if (!last.isSpace() && last != QChar::ParagraphSeparator
                && last != QChar::LineSeparator)
                break;
            cursor.deletePreviousChar();
            --position;
        }
        cursor.insertText(kEllipsis);
        // Position shrinks on every pass, so the loop ends at 0 at the latest, with the ellipsis
        // standing alone.
        if (lineCount(document) <= m_maxLines || position == 0)
            return;
        // Back to the text without the ellipsis, one character shorter.
        cursor.deletePreviousChar();
        --position;
    }
}

int HtmlView::heightForWidth(int width) const
{
    if (width == this->width()) {
        ensureLaidOut();
        return qCeil(m_shown->size().height());
    }
    // Layouts may probe several widths, so another width gets a throwaway document and the cached
    // one for the current width is kept. The same cut is applied to make the heights agree.
    auto document = makeDocument(width);
    if (m_maxLines > 0 && lineCount(*document) > m_maxLines)
        cutAtLimit(*document);
    return qCeil(document->size().height());
}

QSize HtmlView::sizeHint() const
{
    const int w = width() > 0 ? width() : 200;
    return {w, heightForWidth(w)};
}

QSize HtmlView::minimumSizeHint() const
{
    return {0, 0};
}

void HtmlView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    ensureLaidOut();
    QPainter painter(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // Text without a colour of its own is drawn in the Text role, so that role is given the colour
    // meant for text on a window background.
    context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
    context.clip = QRectF(rect());
    m_shown->documentLayout()->draw(&painter, context);
}

void HtmlView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The font is baked into the document by makeDocument(), while the palette is read at each
    // paint and needs no new layout.
    if (event->type() == QEvent::FontChange)
        invalidate();
}

} // namespace zq
