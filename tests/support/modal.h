// Acting on a modal window from a widget test: the code that opens it blocks
// in its exec until it closes, so the actions run from a timer once it is up.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace dmtest {

// Runs act on the next modal window of type W once it is open; fails the
// test when none opens within ten seconds, or when act leaves it open.
template <class W>
void when_open(std::function<void(W&)> act) {
    auto* t = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, act, tries] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            t->stop();
            t->deleteLater();
            QPointer<QDialog> d = qobject_cast<QDialog*>(w);
            act(*w);
            if (d && d->isVisible()) {   // never hang the test run
                ADD_FAILURE() << "the modal window stayed open";
                d->done(QDialog::Rejected);
            }
        } else if (++*tries > 2000) {
            t->stop();
            t->deleteLater();
            ADD_FAILURE() << "no modal window opened";
        }
    });
    t->start(5);
}

} // namespace dmtest
