#pragma once
#include "common/bind/DataGrid.h"
#include "common/patterns/FindByLike.h"
#include "common/patterns/RecordForm.h"
#include "common/print/PromptPrinter.h"

#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace vh::employees {

// The employee file: one employee at a time with the photo beside the boxes,
// the filing-status and rate options, two finds, a grid panel for picking an
// employee, the printed sheet and the employee report.
class frmEmployee : public patterns::RecordForm {
    Q_OBJECT
    VH_FORM(frmEmployee)
public:
    frmEmployee();
    bool isMdiChild() const override { return true; }

    // Options: Male, Female, Hourly, Flat (one group); Married, Single (Frame1).
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QGroupBox* Frame1 = nullptr;

    QPushButton* BttnFind = nullptr; // find by identifier
    QPushButton* Command1 = nullptr; // find by Social Security number
    QPushButton* Command5 = nullptr; // shows the grid panel
    QPushButton* Command6 = nullptr; // "X": hides it
    QFrame* Picture1 = nullptr;      // the grid panel
    bind::DataGrid* DataGrid1 = nullptr;
    QFrame* Picture2 = nullptr;      // the notes panel

    // The photo area.
    QFrame* PicArea = nullptr;
    QLabel* PicDest = nullptr;
    QScrollBar* vslpicdest = nullptr;
    QScrollBar* hslpicdest = nullptr;
    QPushButton* Command3 = nullptr; // Find Picture
    QPushButton* Command4 = nullptr; // Print Record
    QPushButton* Command2 = nullptr; // Delete Picture
    QPushButton* Command7 = nullptr; // Employee Report

    patterns::FindBookmark FindBookmark;
    print::PrintDialog CommonDialog1;

    // The picture the area shows (null when none).
    const QImage& picture() const { return m_picture; }

    // Handlers (the buttons and keys run these).
    void findById();
    void findBySs();
    void findPicture();
    void printRecord();
    void deletePicture();
    void employeeReport();
    // The photo named by the Photo box into the area; an empty, missing or
    // unreadable file leaves the area empty. False, with *error saying why,
    // when the box names a file that cannot be shown.
    bool ShowEmployeePhoto(QString* error = nullptr);
    // Shows the filing-status box that holds its word and empties the other.
    void ShowMarriedOrSingle();

protected:
    void onLoad() override;
    void onActivate() override;
    void afterAdd() override;
    // Cancel reads the employees again and stays on the one shown.
    void afterCancel() override;
    void afterDelete(bool deleted) override;
    bool beforeSave() override;
    void afterMove() override;

private:
    // A caption in the window's bold face, on the window or on a panel.
    QLabel* captionLabel(const QString& text, QWidget* parent = nullptr);
    void buildControls();
    void buildPhotoArea();
    void buildOptions();
    void buildGridPanel();
    void setPicture(const QImage& image);
    void clearPhotoArea();
    void showMarried(bool married);
    void runFind(const patterns::FindByLike& find);
    patterns::FindByLike m_findId;
    patterns::FindByLike m_findSs;
    QImage m_picture;
};

} // namespace vh::employees
