#pragma once
#include "common/forms/Form.h"

#include <QLabel>

namespace vh::customers {

// The supplier help: three bands of short instructions about the suppliers
// window. A fixed window without buttons, closed by its close box; it stays
// above the other windows.
class Form3Help : public Form {
    Q_OBJECT
    VH_FORM(Form3Help)
public:
    Form3Help();

    QWidget* Shape1 = nullptr; // the three bands, top to bottom
    QWidget* Shape2 = nullptr;
    QWidget* Shape3 = nullptr;
    QLabel* Label1 = nullptr;  // their texts
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    void onLoad() override;
};

} // namespace vh::customers
