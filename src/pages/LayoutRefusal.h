#pragma once
#include <QString>

// The message a layout rule gives the field it names: "<label>设置不正确，
// 请修改！"; empty for no label.
QString LayoutRefusalOf(const QString& label);
