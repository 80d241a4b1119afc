#pragma once

// The element info panel fraEl_Info: a grey card of twelve caption labels and twelve value
// labels, the crystal picture of the shown element and a close mark. frmPerTable fills it
// (ShowElementInfo) and shows or hides it; the exports read its value labels back.

#include <QFrame>
#include <QLabel>

#include "table/ClickableImage.h"

namespace tessaro {

/// The frame fraEl_Info and the controls inside it.
class InfoPanel : public QFrame {
    Q_OBJECT
public:
    /// Builds the hidden panel with every value label reading "------".
    explicit InfoPanel(QWidget* parent);

    /// Gives each value label the accessible name "caption value" (as "atomic number: 29") from
    /// the texts shown, and the crystal picture "crystal structure: " and crystalName.
    void NameValues(const QString& crystalName);
    /// Value label lblEl_Info(k) of record field k, 0 to 11; nullptr otherwise.
    QLabel* ValueLabel(int field) const;
    /// Caption label lblEl_Info(200 + k) of record field k, 0 to 11; nullptr otherwise.
    QLabel* CaptionLabel(int field) const;
    /// imgPictureS, the shown element's crystal picture.
    ClickableImage* PictureS() const { return imgPictureS_; }
    /// imgPicture(10), the panel's close mark.
    ClickableImage* CloseMark() const { return closeMark_; }

private:
    QLabel* valueLabels_[12] = {};
    QLabel* captionLabels_[12] = {};
    ClickableImage* imgPictureS_ = nullptr;
    ClickableImage* closeMark_ = nullptr;
};

} // namespace tessaro
