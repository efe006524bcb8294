// Every record window answers one question, whether it holds changes that are
// not stored, and every guard asks it: a window just opened, saved or moved
// holds none, so its Post is not refused for an unsaved entry and its Close
// asks nothing.
#include "app/MDIForm1.h"
#include "common/forms/Form.h"
#include "common/patterns/RecordForm.h"
#include "ledger/parts/PostingForm.h"
#include "support/DecliningUi.h"
#include "support/PickAnOrder.h"
#include "support/TestDb.h"
#include "support/TestEnv.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace vh;
using vh::patterns::RecordForm;

namespace {

// The program over the example data with its main window shown. Undone in
// this order however the test ends: the windows unload, the main window
// goes, the test's own services come back.
struct World {
    test::TestEnv env;
    test::TestDb db{env, test::TestDb::ExampleData};
    test::DecliningUi recording;
    struct Services {
        test::TestEnv& env;
        ~Services()
        {
            test::TestEnv::unloadAll();
            ui::setServices(&env.ui);
        }
    } services{env};
    std::unique_ptr<app::MDIForm1> main;

    World()
    {
        ui::setServices(&recording);
        main = std::make_unique<app::MDIForm1>();
        main->show();
        test::settle();
    }
};

RecordForm* openRecordWindow(const QString& name)
{
    QPointer<Form> form = Forms::show(name);
    test::settle();
    if (form && form->inherits("vh::ledger::PostingForm"))
        return nullptr; // posts as it opens
    if ((!form || !form->isVisible()) && test::pickAnOrder()) {
        form = Forms::show(name);
        test::settle();
    }
    auto* record = qobject_cast<RecordForm*>(form.data());
    return record && record->isVisible() ? record : nullptr;
}

QPushButton* postButton(RecordForm* f)
{
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')).trimmed().compare(QLatin1String("Post"), Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

bool usable(const QPushButton* b) { return b && b->isVisible() && b->isEnabled(); }

} // namespace

class TestRecordGuards : public QObject {
    Q_OBJECT
private slots:
    void aWindowOpenedSavedOrMovedHoldsNoChanges_data()
    {
        QTest::addColumn<QString>("window");
        World world;
        for (const QString& name : Forms::registeredNames()) {
            if (openRecordWindow(name))
                QTest::newRow(qPrintable(name)) << name;
            test::TestEnv::unloadAll();
        }
    }
    void aWindowOpenedSavedOrMovedHoldsNoChanges()
    {
        QFETCH(QString, window);
        World world;
        QPointer<RecordForm> f = openRecordWindow(window);
        QVERIFY(f);
        QStringList& said = world.recording.said;

        // No guard fires where nothing is unsaved: the question is not, and a
        // Post is not refused for an entry to save first.
        const auto holdsNothing = [&](const char* after) {
            QVERIFY2(f, qPrintable(window + QStringLiteral(" went after ") + QLatin1String(after)));
            QVERIFY2(!f->holdsUnsavedChanges(),
                     qPrintable(window + QStringLiteral(" holds changes after ") + QLatin1String(after)));
            QPushButton* post = postButton(f);
            if (!usable(post))
                return;
            said.clear();
            post->click();
            test::settle();
            QVERIFY2(!said.contains(ledger::PostingForm::kSaveFirst),
                     qPrintable(window + QStringLiteral(": Post refused after ") + QLatin1String(after)));
            // The posting window (or its refusal) is done with; the entry stays.
            for (Form* open : Forms::loadedForms())
                if (open->inherits("vh::ledger::PostingForm"))
                    Forms::unload(open->formName());
            test::settle();
            if (f)
                test::activate(f);
        };

        // An entry window that opens on a new row (product entry, a new
        // order) is adding from the start: that is a change, asked about.
        const bool opensAdding = f->IsAdding || f->adoPrimaryRS->editState() == data::EditState::New;
        if (!opensAdding) {
            holdsNothing("opening");
            if (QTest::currentTestFailed())
                return;
        }

        if (!opensAdding && f->adoPrimaryRS->isOpen() && f->adoPrimaryRS->recordCount() > 1 && usable(f->cmdNext)) {
            f->cmdNext->click();
            test::settle();
            holdsNothing("a move");
            if (QTest::currentTestFailed())
                return;
        }

        if (!opensAdding && usable(f->cmdEdit) && f->adoPrimaryRS->hasCurrent()) {
            f->cmdEdit->click();
            test::settle();
            if (usable(f->cmdUpdate)) {
                f->cmdUpdate->click();
                test::settle();
                // A save the example row does not pass (a check of the window's)
                // leaves the window editing; only a stored row is looked at.
                if (f && !f->IsEditing && !f->IsAdding) {
                    holdsNothing("Save");
                    if (QTest::currentTestFailed())
                        return;
                } else if (f) {
                    f->cmdCancel->click();
                    test::settle();
                }
            }
        }

        said.clear();
        if (f)
            f->closeWindow();
        test::settle();
        QVERIFY2(said.isEmpty(), qPrintable(window + QStringLiteral(" asked on Close: ") + said.join(QLatin1String(" | "))));
    }
};

QTEST_MAIN(TestRecordGuards)
#include "tst_recordguards.moc"
