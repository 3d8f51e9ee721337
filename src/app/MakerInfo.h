#pragma once
#include <QString>

// The product's name, version and the maker's addresses, as the caption and
// the about box show them.
namespace maker {
inline const QString kProductVersion = QStringLiteral("族谱编印v1.0");
inline const QString kWebAddress = QStringLiteral("www.clanbook.example");
inline const QString kProductPage = QStringLiteral("https://www.clanbook.example/shop/clanbook");
inline const QString kContactLine = QStringLiteral("联系方式：请见官网");
inline const QString kPartner = QStringLiteral("宗亲联谊会");
inline const QString kCollaborator = QStringLiteral("谱牒研究会");
inline const QString kThirdOrganisation = QStringLiteral("家谱编修工作室");
inline const QString kShopLinkText = QStringLiteral("网上商店");
}  // namespace maker

// The caption at start-up: "族谱编印v1.0 - " and the web address.
QString StartupCaption();
// The caption with an open genealogy: "族谱编印v1.0 -<name> <web address>".
QString GenealogyCaption(const QString& genealogyName);
