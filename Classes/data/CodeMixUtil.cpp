/*
 * Maps the name of a configuration table to the path of the file that holds it. The single
 * instance fills its map while it is constructed, and lookups afterwards only read it.
 */
#include "data/CodeMixUtil.h"

CodeMixUtil* CodeMixUtil::getInstance() {
    // Made on the first call and kept until the program ends, so callers must not delete the
    // pointer.
    static CodeMixUtil instance;
    return &instance;
}

CodeMixUtil::CodeMixUtil() { init(); }

void CodeMixUtil::init() {
    // The stored names run through eighteen language codes, then through the same codes with "-1",
    // and then begin again with "-2". Keys are matched letter for letter, so a changed spelling
    // here makes the lookup fail. The values are bare file names, because the folder is added by
    // getJsonCfgPath.
    m_table = {
        {"activity.txt", "ja.json"},
        {"activity_festival_cfg.txt", "ko.json"},
        {"activity_module_v15_d.txt", "es.json"},
        {"activity_rank_cfg.txt", "de.json"},
        {"activity_table_v15_d.txt", "pt.json"},
        {"bLevel_11_d.txt", "pt-BR.json"},
        {"bLevel_11_e.txt", "ru.json"},
        {"bLevel_11_f.txt", "fr.json"},
        {"bLevel_12_d.txt", "it.json"},
        {"bLevel_12_e.txt", "id.json"},
        {"bLevel_12_f.txt", "vi.json"},
        {"bLevel_13_d.txt", "ms.json"},
        {"bLevel_13_e.txt", "th.json"},
        {"bLevel_13_f.txt", "ar.json"},
        {"bLevel_15_d.txt", "he.json"},
        {"bLevel_15_e.txt", "el.json"},
        {"bLevel_15_f.txt", "tr.json"},
        {"challenge_moudule_v15_d.txt", "nl.json"},
        {"chanllenge_table_v15_d.txt", "ja-1.json"},
        {"collect_act_rank_1.txt", "ko-1.json"},
        {"collect_act_rank_2.txt", "es-1.json"},
        {"collect_act_rank_3.txt", "de-1.json"},
        {"collect_act_rank_4.txt", "pt-1.json"},
        {"collect_act_rank_5.txt", "pt-BR-1.json"},
        {"collect_act_rank_6.txt", "ru-1.json"},
        {"easy.txt", "fr-1.json"},
        {"expert.txt", "it-1.json"},
        {"expert_v14_g.txt", "id-1.json"},
        {"hard.txt", "vi-1.json"},
        {"module.txt", "ms-1.json"},
        {"nLevel_11_d.txt", "th-1.json"},
        {"nLevel_11_e.txt", "ar-1.json"},
        {"nLevel_11_f.txt", "he-1.json"},
        {"nLevel_12_d.txt", "el-1.json"},
        {"nLevel_12_e.txt", "tr-1.json"},
        {"nLevel_12_f.txt", "nl-1.json"},
        {"nLevel_13_d.txt", "ja-2.json"},
        {"nLevel_13_e.txt", "ko-2.json"},
        {"nLevel_13_f.txt", "es-2.json"},
        {"nLevel_15_d.txt", "de-2.json"},
        {"nLevel_15_e.txt", "pt-2.json"},
        {"nLevel_15_f.txt", "pt-BR-2.json"},
        {"robotname.txt", "ru-2.json"},
        {"robotrank.txt", "fr-2.json"},
    };
}

std::string CodeMixUtil::getJsonCfgPath(const std::string& name) const {
    // Cuts the name at its first zero character, since a string with one inside would equal no
    // key. A name without one is used whole.
    const auto stored = m_table.find(name.substr(0, name.find('\0')));
    return stored == m_table.end() ? "" : "xdata/extra/" + stored->second;
}
