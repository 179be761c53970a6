#pragma once

#include <gtest/gtest.h>

#include <QComboBox>

#include "platform/ui/dialogs/Dialog.h"

// As the user chooses entry `index` of the drop-down list `id`: selected, then reported.
inline void ChooseComboEntry(ui::Dialog& dialog, int id, int index)
{
    auto* combo = qobject_cast<QComboBox*>(dialog.Control(id));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
