/*
 * Answers requests for the two tool bar extension pictures with a deferred icon and passes other
 * requests to the proxied style. The icon's engine remembers the base style and the kind of
 * picture. Whichever drawing or measuring call comes first loads the real icon through `Bild`, and
 * later calls reuse it.
 */
#include "ui/fenster/stil.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace
{

// An icon that asks the style for its picture the first time it is drawn or measured.
class TSpaetesBild : public QIconEngine
{
  public:
    TSpaetesBild(QStyle* quelle, QStyle::StandardPixmap welches) : stil(quelle), art(welches) {}

    void
    paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        Bild().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return Bild().pixmap(groesse, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return Bild().actualSize(groesse, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override
    {
        return Bild().availableSizes(modus, zustand);
    }
    QIconEngine* clone() const override { return new TSpaetesBild(*this); }
    QString key() const override { return QStringLiteral("TSpaetesBild"); }

  private:
    // Turns null if the style is destroyed first; the icon then stays empty.
    QPointer<QStyle> stil;
    QStyle::StandardPixmap art;
    QIcon geladen;
    bool gefragt = false;

    const QIcon& Bild()
    {
        if (!gefragt) {
            // Set even when the style is gone, so an empty result is kept too.
            gefragt = true;
            if (stil != nullptr) {
                geladen = stil->standardIcon(art);
            }
        }
        return geladen;
    }
};

} // namespace

QIcon TStil::standardIcon(StandardPixmap art,
                          const QStyleOption* option,
                          const QWidget* widget) const
{
    // The engine gets `baseStyle()`, not this style: asking this one would yield another deferred
    // icon, and loading would never end. The `QIcon` owns the engine.
    if (art == SP_ToolBarHorizontalExtensionButton || art == SP_ToolBarVerticalExtensionButton) {
        // Right-to-left or not is settled by the application's direction, as for the style.
        return QIcon(new TSpaetesBild(baseStyle(), art));
    }
    return QProxyStyle::standardIcon(art, option, widget);
}
