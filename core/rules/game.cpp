// Small steps that many rules share: the dialogue box, the list and the message pop-up.
#include "game.h"

void Game::setTalk(const QString& text) {
    m.talk = text;
    screen_.setTalk(text);
}

void Game::setList(const QStringList& rows) {
    m.listRows = rows;
    m.listIndex = -1;
    screen_.setListRows(rows);
}

void Game::message(const QString& text) {
    screen_.showPopup(Popup::Form11, text);
}
