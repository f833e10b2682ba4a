// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/grade_scale_dialog.h"

#include "desktop/program_settings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

// Lets the teacher edit the three grade thresholds and keeps them in the program's settings under
// these keys. One rule, valid(), guards both ways in: a scale handed to the dialog and a scale
// read from the settings are each replaced whole by the default one when it fails. Inside the
// dialog the spin boxes' own limits keep the order, moved by keepInOrder after each change.
const QString FiveKey = QStringLiteral("class/gradeFiveFrom");
const QString FourKey = QStringLiteral("class/gradeFourFrom");
const QString ThreeKey = QStringLiteral("class/gradeThreeFrom");

// The thresholds must differ: 70, 70, 50 is refused, and the lowest scale that passes is 3, 2, 1.
bool valid(const GradeScale& scale)
{
    return scale.five <= 100 && scale.five > scale.four && scale.four > scale.three && scale.three >= 1;
}

} // namespace

GradeScaleDialog::GradeScaleDialog(const GradeScale& scale, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GradeScaleDialog"));
    setWindowTitle(QStringLiteral("Шкала оценок"));
    const std::pair<QSpinBox*, const char*> boxes[] = {{&five_, "GradeFive"}, {&four_, "GradeFour"}, {&three_, "GradeThree"}};
    for (const auto& [box, name] : boxes) {
        box->setObjectName(QString::fromLatin1(name));
        box->setSuffix(QStringLiteral(" %"));
        connect(box, &QSpinBox::valueChanged, this, &GradeScaleDialog::keepInOrder);
    }
    auto* explanation = new QLabel(QStringLiteral("Оценка ставится по проценту баллов, как он показан в таблице "
                                                  "(округлённому); ниже порога тройки — 2."));
    explanation->setWordWrap(true);
    auto* form = new QFormLayout;
    const auto row = [&](const QString& text, QSpinBox& box) {
        auto* label = new QLabel(text);
        // The & in the label's text works as a shortcut to the box only once the label has a
        // buddy.
        label->setBuddy(&box);
        form->addRow(label, &box);
    };
    row(QStringLiteral("«&5» — от:"), five_);
    row(QStringLiteral("«&4» — от:"), four_);
    row(QStringLiteral("«&3» — от:"), three_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // A button with the reset role neither accepts nor rejects, so the dialog stays open with the
    // default scale filled in.
    QPushButton* school = buttons->addButton(QStringLiteral("&Обычная шкала"), QDialogButtonBox::ResetRole);
    school->setToolTip(QString::fromStdString(gradeScaleText(GradeScale{})));
    connect(school, &QPushButton::clicked, this, [this] { setScale(GradeScale{}); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Comes last because it gives the boxes their ranges and first values.
    setScale(scale);
}

void GradeScaleDialog::setScale(const GradeScale& scale)
{
    // Wide ranges while the three are set, then each kept between its neighbours.
    const GradeScale set = valid(scale) ? scale : GradeScale{};
    for (const auto& [box, value] : {std::pair{&five_, set.five}, {&four_, set.four}, {&three_, set.three}}) {
        // Without this, keepInOrder would run halfway through. Going from 85, 70, 50 to 60, 40,
        // 20, the first box set to 60 would at once be pushed to 71 by the old 70.
        const QSignalBlocker quiet(box);
        box->setRange(1, 100);
        box->setValue(value);
    }
    keepInOrder();
}

void GradeScaleDialog::keepInOrder()
{
    // Each limit follows from a neighbour's value: 85, 70, 50 gives 71 to 100, 51 to 84 and 1 to
    // 69. The values are already in order when this runs, so the new limits do not alter them.
    five_.setMinimum(four_.value() + 1);
    four_.setRange(three_.value() + 1, five_.value() - 1);
    three_.setMaximum(four_.value() - 1);
}

GradeScale GradeScaleDialog::scale() const
{
    return {five_.value(), four_.value(), three_.value()};
}

GradeScale rememberedGradeScale()
{
    const QSettings stored = programSettings();
    const GradeScale school;
    // A missing key takes the default threshold, and text that is no number becomes 0, which fails
    // valid() and brings back the default scale whole.
    const GradeScale scale{stored.value(FiveKey, school.five).toInt(), stored.value(FourKey, school.four).toInt(),
                           stored.value(ThreeKey, school.three).toInt()};
    return valid(scale) ? scale : school;
}

void rememberGradeScale(const GradeScale& scale)
{
    // Stored as given; the order is checked on reading.
    QSettings stored = programSettings();
    stored.setValue(FiveKey, scale.five);
    stored.setValue(FourKey, scale.four);
    stored.setValue(ThreeKey, scale.three);
}

} // namespace tochkomer
