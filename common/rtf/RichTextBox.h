#pragma once
#include <QTextEdit>

namespace vh::print {
class Printer;
}

namespace vh::rtf {

// The rich-text box: a text box whose content is rich text, read and written
// as RTF. Failures return false with a description a person can read.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The selection as RTF markup; inserting markup in place of the selection
    // (text that is not RTF goes in as plain text).
    QString selRTF() const;
    void setSelRTF(const QString& rtf);

    // Loads an RTF file in place of the content; on failure the content stays.
    bool loadFile(const QString& path, QString* error = nullptr);
    // Saves the content as an RTF file, replacing any file of that name.
    bool saveFile(const QString& path, QString* error = nullptr) const;

    // Where lines wrap, in twips from the box's left edge (0: at the box's width).
    void setRightMargin(int twips);
    int rightMargin() const { return m_rightMargin; }

    // Prints the selection, or the whole content when nothing is selected,
    // inside the printer's printable area, as one whole print job.
    void selPrint(print::Printer& printer);

    static constexpr qint64 kMaxFileSize = 64LL * 1024 * 1024;

protected:
    // Ctrl+B, Ctrl+I and Ctrl+U switch bold, italic and underline of the
    // selection (or of what is typed next) on and off.
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool formatKey(const QKeyEvent* e, bool apply);

    int m_rightMargin = 0;
};

} // namespace vh::rtf
