#pragma once

// The element info panel fraEl_Info: a grey card of twelve caption labels and twelve value
// labels, the crystal picture of the shown element and a close mark. frmPerTable has it show an
// element (ShowElement) and shows or hides it; the exports read its value labels back.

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

    /// Fills the value labels with the record of element (ElementIndex; outside 0 to 103 only the
    /// units), the crystal picture of its crystal code, and the accessible names to match.
    void ShowElement(int element);
    /// Value label lblEl_Info(k) of record field k, 0 to 11; nullptr otherwise.
    QLabel* ValueLabel(int field) const;
    /// Caption label lblEl_Info(200 + k) of record field k, 0 to 11; nullptr otherwise.
    QLabel* CaptionLabel(int field) const;
    /// imgPictureS, the shown element's crystal picture.
    ClickableImage* PictureS() const { return imgPictureS_; }
    /// imgPicture(10), the panel's close mark.
    ClickableImage* CloseMark() const { return closeMark_; }

private:
    void NameValues(const QString& crystalName);

    QLabel* valueLabels_[12] = {};
    QLabel* captionLabels_[12] = {};
    ClickableImage* imgPictureS_ = nullptr;
    ClickableImage* closeMark_ = nullptr;
};

} // namespace tessaro
