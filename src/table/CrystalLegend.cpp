/*
 * Builds the hidden crystal legend: a panel-shaped frame with nine picture slots, each with a
 * translated caption label placed from the twip table kEntries, and a tenth slot holding the close
 * mark. The nine structure slots stay empty until LoadPictures fills them, and Picture hands out
 * all ten slots by index for the owner to connect their clicks.
 */
#include "table/CrystalLegend.h"

#include <array>

#include "platform/AccessibleRole.h"
#include "platform/Twips.h"
#include "resources/elements/CrystalPictures.h"
#include "resources/elements/TablePictures.h"
#include "table/PanelLook.h"

namespace tessaro {
namespace {

// One legend slot, its positions in twips, converted by TwipsRect and TwipsPoint when the slot is
// placed.
struct LegendEntry {
    QPoint picture;      // imgPicture(j), twips
    QPoint label;        // lblEl_Info(20 - j), twips
    const char* caption; // spelt "centred", unlike the crystal names of the element data
};

// Entry j shows the picture of crystal code j + 1; five columns, upper row first.
constexpr std::array<LegendEntry, 9> kEntries{{
    {QPoint(45, 30), QPoint(360, 60),
     QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "cubic, face centred")},
    {QPoint(45, 285), QPoint(360, 300),
     QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "cubic, body centred")},
    {QPoint(1665, 285), QPoint(1980, 300), QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "diamond")},
    {QPoint(1665, 30), QPoint(1980, 60), QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "cubic")},
    {QPoint(2610, 30), QPoint(2925, 60), QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "hexagonal")},
    {QPoint(2610, 285), QPoint(2925, 300),
     QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "rhombohedral")},
    {QPoint(3855, 30), QPoint(4155, 60), QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "tetragonal")},
    {QPoint(3855, 285), QPoint(4155, 300),
     QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "orthorhombic")},
    {QPoint(5025, 285), QPoint(5340, 300),
     QT_TRANSLATE_NOOP("tessaro::CrystalLegend", "monoclinic")},
}};

} // namespace

CrystalLegend::CrystalLegend(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraSymbols"));
    setFrameShape(QFrame::NoFrame);
    setGeometry(TwipsRect(2595, 2985, 6030, 585));
    MakePanelShape(this, QRect(15, 0, 6015, 555));

    for (std::size_t j = 0; j < kEntries.size(); ++j) {
        const LegendEntry& entry = kEntries[j];
        pictures_[j] = new ClickableImage(this);
        pictures_[j]->setGeometry(TwipsRect(entry.picture.x(), entry.picture.y(), 240, 240));
        // Labels are numbered downward against the pictures: entry 0 gets lblEl_Info(20), entry 8
        // gets lblEl_Info(12).
        QLabel* label = MakePanelLabel(this, tr(entry.caption));
        label->move(TwipsPoint(entry.label.x(), entry.label.y()));
        // Sized after the caption is set, so the label fits its translated text.
        label->adjustSize();
        label->setObjectName(QStringLiteral("lblEl_Info(%1)").arg(20 - j));
        pictures_[j]->setObjectName(QStringLiteral("imgPicture(%1)").arg(j));
        SetAccessibleRole(pictures_[j], QAccessible::Graphic);
        // The picture's accessible name is the translated caption, so a screen reader names the
        // structure rather than an unnamed graphic.
        pictures_[j]->setAccessibleName(label->text());
    }
    // The close mark gets its picture at once; only the structure pictures wait for LoadPictures.
    pictures_[9] = new ClickableImage(this);
    pictures_[9]->setObjectName(QStringLiteral("imgPicture(9)"));
    pictures_[9]->setGeometry(TwipsRect(5805, 30, 195, 195));
    pictures_[9]->SetPicture(CloseMarkPicture());
    SetAccessibleRole(pictures_[9], QAccessible::Button);
    pictures_[9]->setAccessibleName(tr("close crystal structures"));
    // Built hidden; the owner decides when the legend shows.
    hide();
}

void CrystalLegend::LoadPictures() {
    // Slot j takes the picture key KeyCrystalPicture + 1 + j, so slot 8 takes KeyCrystalPicture +
    // 9; slot 9, the close mark, is left as it is.
    for (int j = 0; j <= 8; ++j)
        pictures_[j]->SetPicture(CrystalPicture(KeyCrystalPicture + 1 + j));
}

ClickableImage* CrystalLegend::Picture(int index) const {
    // Any index outside 0 to 9, such as 10 or -1, gives nullptr, which callers must check.
    return index >= 0 && index < 10 ? pictures_[index] : nullptr;
}

} // namespace tessaro
