// The scripted UI wired to GoogleTest: failures become test failures, and
// expectations still pending when it goes fail the test too. Include only
// from tests.
#pragma once

#include "platform/ui/ScriptedUi.h"

#include <gtest/gtest.h>

namespace vcl::test {

class TestUi : public ScriptedUi {
public:
    TestUi() {
        OnFailure = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
    }
    ~TestUi() override {
        QStringList pending = Pending();
        if (!pending.isEmpty()) ADD_FAILURE() << "expected but never shown: " << pending.join(QStringLiteral("; ")).toStdString();
    }
};

} // namespace vcl::test
