/*
 * Calls init on each row in the list, skipping null entries.
 */
#include "ui/settings/VolumeControllerInitilizerGUI.h"

#include "ui/settings/VolumeControllerGUI.h"

void VolumeControllerInitilizerGUI::Awake() {
  for (VolumeControllerGUI* row : controllers)
    if (row) row->init();
}
