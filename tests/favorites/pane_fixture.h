#pragma once

#include "favorites/favorites_pane.h"
#include "support/fake_services.h"
#include "support/named_child.h"

#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <memory>

// The favourites pane on its own, over test doubles and a program folder with the shipped pictures.
struct PaneFixture : FakeServices
{
    PaneFixture() : FakeServices(TempAppDir::Content::ShippedData) {}

    FavoritesPane &build()
    {
        pane = std::make_unique<FavoritesPane>(services, nullptr);
        pane->resize(729, 457);
        return *pane;
    }

    // As the start-up does it: the file loaded, then the add-more entry; the pane on screen.
    FavoritesPane &start()
    {
        build();
        pane->网址收藏();
        pane->建立收藏按钮();
        pane->show();
        if (!QTest::qWaitForWindowExposed(pane.get()))
            qFatal("the favourites pane did not come up");
        return *pane;
    }

    QStringList captions() const
    {
        const QListWidget *list = namedChild<QListWidget>(*pane, "ListView1");
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    QPoint centreOf(int row) const
    {
        return namedChild<QListWidget>(*pane, "ListView1")
            ->visualItemRect(namedChild<QListWidget>(*pane, "ListView1")->item(row))
            .center();
    }

    QWidget *viewport() const { return namedChild<QListWidget>(*pane, "ListView1")->viewport(); }

    void select(int row) { QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(row)); }

    void doubleClick(int row) { QTest::mouseDClick(viewport(), Qt::LeftButton, {}, centreOf(row)); }

    // A key pressed on the list, where the focus is after a click on it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(namedChild<QListWidget>(*pane, "ListView1"), key, modifiers);
    }

    void choose(const char *menuItem)
    {
        namedChild<QAction>(*namedChild<QMenu>(*pane, "sc"), QString::fromUtf8(menuItem))->trigger();
    }

    std::unique_ptr<FavoritesPane> pane;
};
