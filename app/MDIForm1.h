#pragma once
#include <QMainWindow>

class QMdiArea;

namespace vh::app {

// The main window: a multiple-document frame holding the business windows.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    QMdiArea* area() const { return m_area; }

private:
    QMdiArea* m_area;
};

} // namespace vh::app
