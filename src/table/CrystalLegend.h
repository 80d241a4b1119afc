#pragma once

// The crystal-structure legend fraSymbols: nine crystal pictures with their names on a grey
// card, and a close mark. frmPerTable has it load the pictures (LoadPictures) and shows or hides
// the legend.

#include <QFrame>
#include <QLabel>

#include "table/ClickableImage.h"

namespace tessaro {

/// The frame fraSymbols and the controls inside it.
class CrystalLegend : public QFrame {
    Q_OBJECT
public:
    /// Builds the hidden legend with its labels and empty pictures.
    explicit CrystalLegend(QWidget* parent);

    /// Puts the nine structure pictures into imgPicture(0) to imgPicture(8).
    void LoadPictures();
    /// imgPicture(j), j from 0 to 8 the structure pictures, 9 the close mark; nullptr otherwise.
    ClickableImage* Picture(int index) const;

private:
    ClickableImage* pictures_[10] = {};
};

} // namespace tessaro
