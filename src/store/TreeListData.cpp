#include "store/TreeListData.h"

CTreeListData::CTreeListData() = default;
CTreeListData::~CTreeListData() = default;

void CTreeListData::ResetGenealogyCaches() {
  theMemberMap.clear();
  theSpouseMap.clear();
  theGenerationNameMap.clear();
  theMemberNodeMap.clear();
  theMaxMemberId = 0;
  theLayoutMemberList.clear();
  m_hiddenWomen.clear();
  m_hiddenHeirs.clear();
  m_hMarkedItem = nullptr;
  m_strCurrentMember.clear();
  m_strItemText.clear();
  m_strWifeWord.clear();
  m_strHusbandWord.clear();
  m_strSingleWifeWord.clear();
  m_strSingleHusbandWord.clear();
  m_nSpouseBaseCode = 0;
  m_spouseOrderWords.clear();
  m_generationShift.clear();
  m_rankWords.clear();
  m_spousePortraits.clear();
  m_importMembers.clear();
  m_importNames.clear();
  m_pageMap.clear();
  m_pageByName.clear();
  m_pageIndex.clear();
  m_nIndexCounter = 0;
  m_treeRowsByName.clear();
  m_treeRowsById.clear();
  m_infoRows.clear();
  m_rankNames.clear();
}
