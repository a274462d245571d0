/*
 * Swaps two optional objects so that a dot shows either its lit or its unlit look.
 */
#include "ui/framework/PageViewerItem.h"

#include "engine/core/GameObject.h"

void PageViewerItem::Select() {
  if (selected) selected->SetActive(true);
  if (unselected) unselected->SetActive(false);
}

void PageViewerItem::Unselect() {
  if (unselected) unselected->SetActive(true);
  if (selected) selected->SetActive(false);
}
