#pragma once

// The about dialog TInfoBox: product name, version, copyright (opens the author dialog), a
// comment line, and the maker's web and mail links.

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QUrl>

class QFrame;
class TAutor;

// A label that works as a link: it reports clicks, changes its look while the mouse is over it,
// takes the keyboard focus with Tab (shown by a focus frame) and is operated with Return, Enter
// or the blank as with a click. Assistive technology sees a link with a "press" action.
class TVerweis : public QLabel
{
    Q_OBJECT

  public:
    struct TAussehen
    {
        bool Unterstrichen;
        QColor Farbe;
        int Punkte;
    };

    TVerweis(const QString& text, QWidget* parent);

    // Looks while the mouse is over the label and after it has left. Both are bold.
    void SetzeAussehen(const TAussehen& darueber, const TAussehen& daneben);
    // What a click does: emits geklickt.
    void Betaetige();

  signals:
    void geklickt();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Zeige(const TAussehen& aussehen);

    TAussehen Darueber{false, Qt::black, 10};
    TAussehen Daneben{false, Qt::black, 10};
};

class TInfoBox : public QDialog
{
    Q_OBJECT

  public:
    // `autor` is the author dialog that the copyright line opens; it may be null.
    explicit TInfoBox(TAutor* autor, QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProductName;
    QLabel* Version;
    TVerweis* Copyright;
    QLabel* Comments;
    TVerweis* Internet;
    TVerweis* MailTo;

    // The addresses the links open.
    static QUrl Webadresse();
    static QUrl Mailadresse();

  public slots:
    void CopyrightClick();
    void InternetClick();
    void MailToClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    TAutor* Autor;
};
