#pragma once
#include "common/forms/Form.h"

#include <QStringList>

#include <functional>

namespace vh::test {

// A stand-in window registered under a real window's name, for tests of the
// shell that need windows of areas built elsewhere (or not built yet).
// Registering replaces whatever window the name had for the rest of the test
// program.
class StandIn : public Form {
    Q_OBJECT
public:
    StandIn(bool child, std::function<void(StandIn&)> unload) : m_child(child), m_unload(std::move(unload)) {}
    bool isMdiChild() const override { return m_child; }

    // Names in the order their windows unloaded.
    static QStringList& unloadLog();

protected:
    void onUnload() override;

private:
    bool m_child;
    std::function<void(StandIn&)> m_unload;
};

// Registers a stand-in under name; unload, when given, runs as its unload.
void registerStandIn(const QString& name, bool mdiChild, std::function<void(StandIn&)> unload = {});

// The child windows of the main window.
const QStringList& childWindowNames();

} // namespace vh::test
