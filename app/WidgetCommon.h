#pragma once

#include "Common.h"

#include <QString>

// Shared helpers of the widgets.

// Set by the start page's link slots, read by the advert page.
extern int linkIndex;

QString formatPassageHtml(QString text);
QString formatIntroHtml(QString text);
QString checkBoxStyleSheet();
QString radioButtonStyleSheet();
