#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace kelvo {

/// The sizes, in pixels, by which controls and screens lay themselves out. All of them already include
/// `scaleFactor`. The application controller sets them up; they live here so that controls need not know it.
class LayoutSizes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal scaleFactor READ scaleFactor NOTIFY changed)
    Q_PROPERTY(qreal padding READ padding NOTIFY changed)
    Q_PROPERTY(qreal doublePadding READ doublePadding NOTIFY changed)
    Q_PROPERTY(qreal headerHeight READ headerHeight NOTIFY changed)
    Q_PROPERTY(qreal screenTitleHeaderHeight READ screenTitleHeaderHeight NOTIFY changed)
    Q_PROPERTY(qreal progressBarHeight READ progressBarHeight NOTIFY changed)
    Q_PROPERTY(qreal footerHeight READ footerHeight NOTIFY changed)
    Q_PROPERTY(qreal editorRowHeight READ editorRowHeight NOTIFY changed)
    Q_PROPERTY(qreal buttonHeight READ buttonHeight NOTIFY changed)
    Q_PROPERTY(qreal appWidth READ appWidth NOTIFY changed)
    Q_PROPERTY(qreal appHeight READ appHeight NOTIFY changed)
    Q_PROPERTY(qreal realAppWidth READ realAppWidth NOTIFY changed)
    Q_PROPERTY(qreal realAppHeight READ realAppHeight NOTIFY changed)
    Q_PROPERTY(qreal containerHeight READ containerHeight NOTIFY changed)
    Q_PROPERTY(qreal stageWidth READ stageWidth NOTIFY changed)
    Q_PROPERTY(qreal stageHeight READ stageHeight NOTIFY changed)

public:
    LayoutSizes();
    static LayoutSizes& getInstance();

    void initScale(qreal scaleFactor);
    void setAppSize(qreal width, qreal height);
    /// Notes the app size as the real app size. On desktops the app size then becomes that of the stage.
    void initSize();
    /// Makes `stage` the window whose size counts. When it is resized, the app size follows: on phones and tablets
    /// always as a portrait.
    void followStage(QWindow* stage);

    [[nodiscard]] qreal scaleFactor() const { return _scaleFactor; }
    [[nodiscard]] qreal padding() const { return scaled(12, 16); }
    [[nodiscard]] qreal doublePadding() const { return scaled(24, 32); }
    [[nodiscard]] qreal headerHeight() const { return scaled(85, 95); }
    [[nodiscard]] qreal screenTitleHeaderHeight() const { return scaled(65, 75); }
    [[nodiscard]] qreal progressBarHeight() const { return scaled(11, 15); }
    [[nodiscard]] qreal footerHeight() const { return scaled(65, 75); }
    [[nodiscard]] qreal editorRowHeight() const { return scaled(55, 75); }
    [[nodiscard]] qreal buttonHeight() const;

    [[nodiscard]] qreal appWidth() const { return _appSize.width(); }
    [[nodiscard]] qreal appHeight() const { return _appSize.height(); }
    [[nodiscard]] qreal realAppWidth() const { return _realAppSize.width(); }
    [[nodiscard]] qreal realAppHeight() const { return _realAppSize.height(); }
    /// What the header, the title band, the progress bar and the footer leave for a screen's content.
    [[nodiscard]] qreal containerHeight() const;
    [[nodiscard]] qreal stageWidth() const { return _stage ? _stage->width() : 0; }
    [[nodiscard]] qreal stageHeight() const { return _stage ? _stage->height() : 0; }

signals:
    void changed();

private:
    [[nodiscard]] qreal scaled(qreal desktop, qreal phone) const
    {
        return (_isDesktop ? desktop : phone) * _scaleFactor;
    }
    void onStageResized();

    bool _isDesktop;
    qreal _scaleFactor = 1;
    QSizeF _appSize{0, 0};
    QSizeF _realAppSize{0, 0};
    QPointer<QWindow> _stage;
};

}  // namespace kelvo
