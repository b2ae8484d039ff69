#pragma once

#include <QWidget>

class AlphaImage;
class QComboBox;
class QLineEdit;
class QPushButton;
struct Services;

// The search bar of the navigation pane: the query is sent, GBK percent-encoded, to the chosen
// engine's result page in the user's default browser.
class SearchBar final : public QWidget
{
    Q_OBJECT
public:
    SearchBar(Services &services, QWidget *parent);

    // The start-up step: the five engines in list order, then 淘宝 selected like a user would.
    void fillEngineList();

    // The GBK percent-encoded form of Text1, kept up to date with every change of the text.
    QString encodedQuery() const { return m_encodedQuery; }

    AlphaImage *const AlphaImage3; // the chosen engine's logo
    QComboBox *const Combo3;       // the engines
    QLineEdit *const Text1;        // the query
    QPushButton *const Command4;   // 淘宝, then the chosen engine's caption

private:
    void chooseEngine(int index);
    void search();

    Services &m_services;
    QString m_encodedQuery;
};
