#pragma once
#include "common/forms/ClickLabel.h"
#include "common/forms/Form.h"

namespace vh::app {

// "Databases": eight entries, each opening one grid view of the data. Only
// the labels respond to a click; the window stays open.
class Frmdatabases : public Form {
    Q_OBJECT
    VH_FORM(Frmdatabases)
public:
    Frmdatabases();

    // Left column top to bottom: Label1, Label4, Label3, Label7;
    // right column: Label2, Label5, Label6, Label8.
    ClickLabel* Label1;
    ClickLabel* Label2;
    ClickLabel* Label3;
    ClickLabel* Label4;
    ClickLabel* Label5;
    ClickLabel* Label6;
    ClickLabel* Label7;
    ClickLabel* Label8;
    // The rounded yellow entries and their pictures, in the labels' order 1 to 8.
    QWidget* entries[8];
    QLabel* pictures[8];

protected:
    void onLoad() override;
};

} // namespace vh::app
