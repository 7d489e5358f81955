#pragma once

#include <QMainWindow>

// The main window; holds the whole game state.
class TSG : public QMainWindow
{
    Q_OBJECT

public:
    explicit TSG(QWidget* parent = nullptr);
};
