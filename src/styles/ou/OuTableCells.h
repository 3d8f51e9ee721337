#pragma once

// The cells left of a row's text in the table layouts, points right of the
// row's x (the page's margin): the heading cell up to its rule, then the
// name cell up to the next rule. The table stamps draw the page's column
// rules there and the rows set their headings and names inside them.
constexpr int kTableHeadingRule = 55;
// 表格版式's name rule, and that of the layouts with spouse rows.
constexpr int kTableMemberNameRule = 110;
constexpr int kTableSpouseNameRule = 125;
