#pragma once

// The program's style: the desktop's own, or the one chosen with -style, with one difference.
// The picture on a tool bar's extension button - shown only when a bar is too short for its
// buttons - is fetched when it is first needed rather than when the bar is made: reading it
// makes the toolkit load every image format plugin, a noticeable part of the start-up.

#include <QProxyStyle>

class TStil : public QProxyStyle
{
  public:
    TStil() = default;

    QIcon standardIcon(StandardPixmap art,
                       const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
