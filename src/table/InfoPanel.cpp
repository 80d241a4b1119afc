/*
 * Builds the element info panel from the row table kRows and fills it for one element. The
 * constructor makes a caption label and a value label for each row, places them in twips and files
 * them under the row's record field. ShowElement then sets the value texts from InfoValueTexts. It
 * takes the crystal code from the crystal field's value text, which picks the crystal picture and
 * the crystal name. NameValues reads the label texts back for the accessible names, so it has to
 * run after the texts are set.
 */
#include "table/InfoPanel.h"

#include <array>

#include "platform/AccessibleRole.h"
#include "platform/Twips.h"
#include "resources/elements/CrystalPictures.h"
#include "resources/elements/ElementStrings.h"
#include "resources/elements/TablePictures.h"
#include "table/ColorValue.h"
#include "table/InfoFields.h"
#include "table/PanelLook.h"

namespace tessaro {
namespace {

// One row of the panel; kRows lists the rows in screen order, not field order, and field picks the
// slot in valueLabels_ and captionLabels_, so each field 0 to 11 must appear exactly once, as it
// does in the twelve rows below.
struct InfoRow {
    int field;           // record field k
    const char* caption; // caption of lblEl_Info(200 + k)
    QRect captionPlace;  // twips, inside the panel
    QRect valuePlace;    // twips, inside the panel
    ColorValue color;    // text colour of both labels; -1 for the panel's black
};

constexpr ColorValue Navy = 0x800000;
constexpr ColorValue DarkRed = 0x0000C0;
// -1 is not a colour value, so MakeLabel can test for it and keep the panel label's black.
constexpr ColorValue DefaultText = -1;

// Left column of names and numbers, right column of temperatures and the like.
constexpr std::array<InfoRow, 12> kRows{{
    {2, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "latin name: "), QRect(60, 180, 1245, 180),
     QRect(1335, 180, 1275, 180), Navy},
    {0, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "english name: "), QRect(60, 330, 1245, 180),
     QRect(1335, 330, 900, 180), DefaultText},
    {1, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "czech name: "), QRect(60, 480, 1245, 180),
     QRect(1335, 480, 900, 180), DefaultText},
    {3, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "atomic number: "), QRect(60, 645, 1245, 180),
     QRect(1335, 645, 900, 180), DarkRed},
    {4, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "atomic weight: "), QRect(60, 810, 1245, 180),
     QRect(1335, 810, 900, 180), DarkRed},
    {9, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "oxidation states: "), QRect(60, 975, 1245, 180),
     QRect(1335, 975, 900, 180), DefaultText},
    {8, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "electrone structure: "),
     QRect(60, 1140, 1245, 195), QRect(1335, 1140, 2130, 165), DarkRed},
    {5, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "boiling point: "), QRect(2310, 180, 1245, 180),
     QRect(3570, 180, 660, 150), DefaultText},
    {6, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "melting point: "), QRect(2310, 345, 1245, 180),
     QRect(3570, 345, 900, 150), DefaultText},
    {7, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "density: "), QRect(2310, 510, 1245, 180),
     QRect(3570, 525, 855, 180), DefaultText},
    {10, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "electronegativity: "),
     QRect(2310, 675, 1245, 180), QRect(3570, 675, 900, 150), DarkRed},
    {11, QT_TRANSLATE_NOOP("tessaro::InfoPanel", "crystal structure: "),
     QRect(2310, 915, 1245, 180), QRect(3570, 915, 900, 180), DefaultText},
}};

// Turns the twips place into pixels and aligns the text to the top with the given horizontal
// alignment; only a row with its own colour overrides the black text that MakePanelLabel sets.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& twips, ColorValue color,
                  Qt::Alignment align) {
    auto* label = MakePanelLabel(parent, text);
    label->setAlignment(align | Qt::AlignTop);
    label->setGeometry(TwipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    if (color != DefaultText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ToQColor(color));
        label->setPalette(palette);
    }
    return label;
}

} // namespace

InfoPanel::InfoPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraEl_Info"));
    setFrameShape(QFrame::NoFrame);
    // The top lies 90 twips above the parent's edge; the grey card below starts 120 twips down, so
    // it begins 30 twips into the parent.
    setGeometry(TwipsRect(1290, -90, 4545, 1380));
    MakePanelShape(this, QRect(30, 120, 4485, 1230));

    for (const InfoRow& row : kRows) {
        // Stored by record field, not by row, so ValueLabel(k) and CaptionLabel(k) find field k
        // whatever the row order.
        captionLabels_[row.field] =
            MakeLabel(this, tr(row.caption), row.captionPlace, row.color, Qt::AlignRight);
        valueLabels_[row.field] =
            MakeLabel(this, QStringLiteral("------"), row.valuePlace, row.color, Qt::AlignLeft);
        // The caption is the buddy of its value label, which ties the caption to the value it
        // names.
        captionLabels_[row.field]->setBuddy(valueLabels_[row.field]);
        // Value labels are numbered k and captions 200 + k, as in lblEl_Info(3) and
        // lblEl_Info(203) for the atomic number.
        valueLabels_[row.field]->setObjectName(QStringLiteral("lblEl_Info(%1)").arg(row.field));
        captionLabels_[row.field]->setObjectName(
            QStringLiteral("lblEl_Info(%1)").arg(200 + row.field));
    }
    // The crystal code's label only carries the code; its picture stands in its place.
    valueLabels_[11]->hide();

    imgPictureS_ = new ClickableImage(this);
    imgPictureS_->setObjectName(QStringLiteral("imgPictureS"));
    // At 3570 twips across, the column of the hidden crystal code label at 915 twips down, so the
    // picture takes that label's place.
    imgPictureS_->setGeometry(TwipsRect(3570, 885, 240, 240));
    SetAccessibleRole(imgPictureS_, QAccessible::Button);
    imgPictureS_->setAccessibleDescription(tr("shows the crystal structures"));
    closeMark_ = new ClickableImage(this);
    closeMark_->setObjectName(QStringLiteral("imgPicture(10)"));
    closeMark_->setGeometry(TwipsRect(4290, 150, 195, 195));
    closeMark_->SetPicture(CloseMarkPicture());
    SetAccessibleRole(closeMark_, QAccessible::Button);
    closeMark_->setAccessibleName(tr("close element info"));
    // Starts hidden; the panel is shown and hidden from outside.
    hide();
}

void InfoPanel::ShowElement(int element) {
    // InfoValueTexts gives twelve texts, one per record field, so texts[field] belongs to
    // valueLabels_[field].
    const QStringList texts = InfoValueTexts(element);
    for (int field = 0; field < 12; ++field)
        valueLabels_[field]->setText(texts[field]);
    // The crystal value text is the field followed by its unit; LeadingNumber reads the digits at
    // its start, so "12" plus any unit gives 12, and a text with no digits gives 0.
    const int crystal = LeadingNumber(texts[11]);
    imgPictureS_->SetPicture(CrystalPicture(KeyCrystalPicture + crystal));
    // Comes after the setText calls because NameValues builds the names from the texts the labels
    // now show.
    NameValues(ElementString(KeyCrystalName + crystal));
}

// Each value label is named "caption value" (as "atomic number: 29") from the texts shown, and the
// crystal picture "crystal structure: " and crystalName.
void InfoPanel::NameValues(const QString& crystalName) {
    // Values without a unit end in a space; the name ends with the value.
    for (int field = 0; field < 12; ++field)
        valueLabels_[field]->setAccessibleName(
            (captionLabels_[field]->text().trimmed() + u' ' + valueLabels_[field]->text())
                .trimmed());
    // The crystal code's label is hidden; its picture carries the pair instead.
    imgPictureS_->setAccessibleName(captionLabels_[11]->text().trimmed() + u' ' + crystalName);
}

QLabel* InfoPanel::ValueLabel(int field) const {
    // Field numbers outside 0 to 11 give nullptr instead of reading past the array.
    return field >= 0 && field < 12 ? valueLabels_[field] : nullptr;
}

QLabel* InfoPanel::CaptionLabel(int field) const {
    return field >= 0 && field < 12 ? captionLabels_[field] : nullptr;
}

} // namespace tessaro
