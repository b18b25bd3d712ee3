// The GameNumberCatalogue: one retail release a row. Titles, year, publisher
// and size come from the MAME software lists (hash/ngp.xml, hash/ngpc.xml); the
// game numbers are those confirmed by emulators' per-game tables keyed by the
// header value. Where two rows share a number, the first one is returned.
//
// Of the 96 releases whose number such a table confirms, 13 have no row:
// - not retail: Cool Cool Jam (Euro, USA, Sample), 4660; Wrestling Madness
//   (Euro, USA, Prototype), 102;
// - no size in any source (MAME has no set for them): Pocket Casino Series -
//   Neo 21 (Jpn), 24, and Neo Baccarat (Jpn), 25;
// - another version of a release that is here under the same number, which
//   the first match would never return: Neo Dragon's Wild (World, v11), 21;
//   Puzzle Bobble Mini (Euro, Jpn, v09), 32; Puyo Pop (World, v5), 65. (The
//   Hanabi v5 row, 82, is here although the v3 row above it always wins.);
// - Western editions of games whose Japanese release is here: Faselei! (Euro),
//   144; Magical Drop Pocket (Euro, USA), 88; SNK Gals' Fighters (Euro, USA),
//   147; Card Fighters' Clash, SNK and Capcom Cardfighter's Versions (Euro,
//   USA), 103 and 104. Their numbers are their own, so such a cartridge is
//   reported by its header title;
// - Dokodemo Mahjong (Jpn), 51, 512 KiB: none of the reasons above holds; it
//   was left out without one and is simply missing.
#include "cartridge/catalogues.h"

namespace orvik::cartridge {

const std::vector<GameNumberRow>& game_number_catalogue()
{
    // clang-format off
    static const std::vector<GameNumberRow> rows = {
    // number, size, English title, Japanese title, year, publisher  // row
    {7, 0x100000, "Pocket Sports Series - Baseball Stars (Euro, Jpn)", u8"ポケットスポーツシリーズ ベースボール スターズ", "1998", "SNK"},  // 1
    {1, 0x200000, "Pocket Fighting Series - King of Fighters R-1 (Euro, Jpn)", u8"ポケット格闘シリーズ キング・オブ・ファイターズ R-1", "1998", "SNK"},  // 2
    {4, 0x100000, "Melon-chan no Seichou Nikki (Jpn)", u8"めろんちゃんの成長日記", "1998", "SNK"},  // 3
    {2, 0x100000, "Pocket Sports Series - Neo Geo Cup '98 (Euro, Jpn)", u8"ポケットスポーツシリーズ ネオジオカップ'98", "1998", "SNK"},  // 4
    {9, 0x80000, "Pocket Sports Series - Pocket Tennis (Euro, Jpn)", u8"ポケットスポーツシリーズ ポケットテニス", "1998", "SNK"},  // 5
    {8, 0x200000, "Pocket Fighting Series - Samurai Spirit! (Jpn) ~ Samurai Shodown! (Euro)", u8"ポケット格闘シリーズ サムライスピリッツ!", "1998", "SNK"},  // 6
    {117, 0x100000, "Cool Boarders Pocket (Euro, Jpn)", u8"クールボーダーズ ポケット", "2000", "UEP Systems"},  // 7
    {256, 0x200000, "Cool Cool Jam (Jpn)", u8"クルクル ジャム", "2000", "SNK"},  // 8
    {5, 0x80000, "Shougi no Tatsujin (Jpn)", u8"将棋の達人", "1998", "SNK"},  // 9
    {102, 0x200000, "Big Bang Pro Wrestling (Jpn)", u8"ビッグバンプロレス", "2000", "SNK"},  // 10
    {131, 0x100000, "Bikkuriman 2000 - Viva! Pocket Festiva! (Jpn)", u8"ビックリマン2000 ビバ!ポケットフェスチバァ!", "2000", "Sega Toys"},  // 11
    {83, 0x100000, "BioMotor Unitron (Euro, USA)", u8"", "1999", "SNK"},  // 12
    {37, 0x100000, "Pocket Sport Series - Baseball Stars Color (World)", u8"ポケットスポーツシリーズ ベースボール スターズ カラー", "1999", "SNK"},  // 13
    {96, 0x400000, "Densha de Go! 2 on Neo Geo Pocket (Jpn)", u8"電車でGO!2 オン ネオジオポケット", "1999", "SNK"},  // 14
    {261, 0x100000, "Fantastic Night Dreams Cotton (Euro)", u8"", "2000", "SNK"},  // 15
    {56, 0x100000, "Crush Roller (World)", u8"クラッシュローラー", "1999", "SNK"},  // 16
    {69, 0x200000, "Dark Arms - Beast Buster 1999 (Euro, USA) ~ Beast Buster - Yami no Seitai Heiki (Jpn)", u8"ビーストバスター 闇の生体兵器", "1999", "SNK"},  // 17
    {259, 0x80000, "Delta Warp (Jpn)", u8"デルタワープ", "2000", "SNK"},  // 18
    {136, 0x200000, "Dive Alert - Matt's Version (Euro, USA)", u8"", "1999", "SNK"},  // 19
    {137, 0x200000, "Dive Alert - Becky's Version (Euro, USA)", u8"", "1999", "SNK"},  // 20
    {54, 0x200000, "Dive Alert - Barn Hen (Jpn)", u8"ダイヴアラート バーン編", "1999", "SNK"},  // 21
    {55, 0x200000, "Dive Alert - Rebecca Hen (Jpn)", u8"ダイヴアラート レベッカ編", "1999", "SNK"},  // 22
    {113, 0x100000, "Dynamite Slugger (Euro, Jpn)", u8"ダイナマイトスラッガー", "2000", "SNK"},  // 23
    {153, 0x200000, "Evolution - Eternal Dungeons (Euro)", u8"", "2000", "SNK"},  // 24
    {81, 0x200000, "Faselei! (Jpn)", u8"ファーゼライ!", "1999", "SNK"},  // 25
    {17, 0x200000, "Pocket Fighting Series - Garou Densetsu First Contact ~ Fatal Fury F-Contact (World)", u8"ポケット格闘シリーズ 餓狼伝説 ファーストコンタクト", "1999", "SNK"},  // 26
    {151, 0x200000, "Ganbare Neo Poke-kun (Jpn)", u8"ガンバレねおぽけくん(仮)", "2000", "SNK"},  // 27
    {265, 0x100000, "Infinity Cure (Jpn)", u8"インフィニティ キュア", "2000", "KID"},  // 28
    {80, 0x200000, "Kikou Seiki Unitron - Sono Tsuide. Hikari Umareru Chi Yori. (Jpn)", u8"機甲世紀 ユニトロン", "2000", "SNK"},  // 29
    {146, 0x200000, "The King of Fighters - Battle de Paradise (Jpn)", u8"ザ・キング・オブ・ファイターズ バトル DE パラダイス", "2000", "SNK"},  // 30
    {35, 0x200000, "Pocket Fighting Series - King of Fighters R-2 (World)", u8"ポケット格闘シリーズ キング・オブ・ファイターズ R-2", "1999", "SNK"},  // 31
    {145, 0x80000, "Koi Koi Mahjong (Jpn)", u8"コイコイ麻雀", "2000", "SNK"},  // 32
    {149, 0x200000, "The Last Blade - Beyond the Destiny (Euro)", u8"", "2000", "SNK"},  // 33
    {100, 0x200000, "Bakumatsu Rouman Tokubetsu Hen - Gekka no Kenshi - Tsuki ni Saku Hana, Chiri Yuku Hana (Jpn)", u8"幕末浪漫特別編 月華の剣士 月に咲く華、散りゆく花", "2000", "SNK"},  // 34
    {72, 0x100000, "Magical Drop Pocket (Jpn)", u8"マジカルドロップ ポケット", "1999", "Data East"},  // 35
    {135, 0x100000, "Memories Off - Pure (Jpn)", u8"メモリーズオフ～ピュア～", "2000", "KID"},  // 36
    {99, 0x200000, "Mezase! Kanji Ou (Jpn)", u8"めざせ！漢字王", "2000", "SNK"},  // 37
    {98, 0x200000, "Mizuki Shigeru no Youkai Shashinkan (Jpn)", u8"水木しげるの妖怪写真館", "1999", "SNK"},  // 38
    {33, 0x200000, "Metal Slug - 1st Mission (World)", u8"メタルスラッグ ファーストミッション", "1999", "SNK"},  // 39
    {97, 0x400000, "Metal Slug - 2nd Mission (World)", u8"メタルスラッグ セカンドミッション", "2000", "SNK"},  // 40
    {112, 0x100000, "Pocket Casino Series - Neo 21 (Euro, USA)", u8"", "2000", "SNK"},  // 41
    {36, 0x100000, "Pocket Casino Series - Neo Cherry Master Color (World)", u8"ポケットカジノシリーズ ネオ・チェリーマスター カラー", "1999", "SNK"},  // 42
    {57, 0x100000, "Pocket Sport Series - Neo Geo Cup '98 Plus (World)", u8"ポケットスポーツシリーズ ネオジオカップ'98 プラス", "1999", "SNK"},  // 43
    {23, 0x200000, "Neo Derby Champ Daiyosou (Jpn)", u8"ネオダービーチャンプ 大予想", "1999", "SNK"},  // 44
    {21, 0x100000, "Pocket Casino Series - Neo Dragon's Wild (World, v13)", u8"ポケットカジノシリーズ ネオ・ドラゴンズ ワイルド", "1999", "SNK"},  // 45
    {22, 0x100000, "Pocket Casino Series - Neo Mystery Bonus (World)", u8"ポケットカジノシリーズ ネオ・ミステリーボーナス", "1999", "SNK"},  // 46
    {85, 0x80000, "Pac-Man (World)", u8"パックマン", "1999", "SNK"},  // 47
    {38, 0x100000, "Pocket Sport Series - Neo Poke Pro Yakyuu (Jpn)", u8"ポケットスポーツシリーズ ネオポケ プロ野球", "1999", "SNK"},  // 48
    {53, 0x200000, "Pocket Sport Series - Big Tournament Golf ~ Neo Turf Masters (World)", u8"ポケットスポーツシリーズ ビッグ トーナメント ゴルフ", "1999", "SNK"},  // 49
    {150, 0x100000, "Nige-ron-pa (Jpn)", u8"にげロンパ", "2000", "SNK"},  // 50
    {129, 0x80000, "Oekaki Puzzle (Jpn)", u8"おえかきパズル", "2000", "Success"},  // 51
    {82, 0x80000, "Pachi-Slot Aruze Oukoku Pocket - Hanabi (Jpn, v3)", u8"パチスロ アルゼ王国ポケット ハナビ", "1999", "Aruze"},  // 52
    {82, 0x80000, "Pachi-Slot Aruze Oukoku Pocket - Hanabi (Jpn, v5)", u8"パチスロ アルゼ王国ポケット ハナビ", "1999", "Aruze"},  // 53
    {133, 0x200000, "Densetsu no Ogre Battle Gaiden - Zenobia no Ouji (Jpn)", u8"伝説のオウガバトル外伝 ゼノビアの皇子", "2000", "SNK"},  // 54
    {70, 0x100000, "Pachinko Hisshou Guide - Pocket Parlor (Jpn)", u8"パチンコ必勝ガイド ポケットパーラー", "1999", "Japan Vistec"},  // 55
    {32, 0x100000, "Puzzle Bobble Mini (Euro, Jpn, v10)", u8"パズルボブル ミニ", "1999", "SNK"},  // 56
    {68, 0x200000, "Pocket Love if (Jpn)", u8"ポケットラブ if", "1999", "KID"},  // 57
    {50, 0x100000, "Party Mail (Jpn)", u8"パーティー メール", "1999", "SNK"},  // 58
    {116, 0x80000, "Pachi-Slot Aruze Oukoku Pocket - Azteca (Jpn)", u8"パチスロ アルゼ王国ポケット アステカ", "2000", "Aruze"},  // 59
    {264, 0x100000, "Pachi-Slot Aruze Oukoku Pocket - Dekahel 2 (Jpn)", u8"パチスロ アルゼ王国ポケット ディーエイチ2", "2001", "Aruze"},  // 60
    {263, 0x100000, "Pachi-Slot Aruze Oukoku Pocket - Delsol 2 (Jpn)", u8"パチスロ アルゼ王国ポケット デルソル2", "2000", "Aruze"},  // 61
    {274, 0x100000, "Pachi-Slot Aruze Oukoku Pocket - e-Cup (Jpn)", u8"パチスロ アルゼ王国ポケット イーカップ", "2001", "Aruze"},  // 62
    {272, 0x100000, "Pachi-Slot Aruze Oukoku Pocket - Oohanabi (Jpn)", u8"パチスロ アルゼ王国ポケット 大花火", "2000", "Aruze"},  // 63
    {258, 0x100000, "Pachi-Slot Aruze Oukoku Pocket - Porcano 2 (Jpn)", u8"パチスロ アルゼ王国ポケット ポルカノ2", "2000", "Aruze"},  // 64
    {132, 0x80000, "Pachi-Slot Aruze Oukoku Pocket - Ward of Lights (Jpn)", u8"パチスロ アルゼ王国ポケット ワードオブライツ", "2000", "Aruze"},  // 65
    {40, 0x80000, "Pocket Sport Series - Pocket Tennis Color (World)", u8"ポケットスポーツシリーズ ポケットテニス カラー", "1999", "SNK"},  // 66
    {65, 0x100000, "Puyo Pop (World, v6) ~ Puyo Pyuo Tsuu (Jpn, v6)", u8"ぷよぷよ通", "1999", "SNK"},  // 67
    {84, 0x80000, "Puzzle Link (Euro)", u8"", "1999", "SNK"},  // 68
    {118, 0x100000, "Puzzle Link 2 (Euro, USA)", u8"", "2000", "SNK"},  // 69
    {41, 0x80000, "Renketsu Puzzle Tsunagete Pon! Color (Jpn)", u8"連結パズル つなげてポンッ! Color", "1999", "SNK"},  // 70
    {148, 0x200000, "Rockman - Battle & Fighters (Jpn)", u8"ロックマン バトル&ファイターズ", "2000", "Capcom"},  // 71
    {48, 0x200000, "Pocket Fighting Series - Samurai Shodown! 2 (World)", u8"ポケット格闘シリーズ サムライスピリッツ！2", "1999", "SNK"},  // 72
    {64, 0x100000, "Shanghai Mini (World)", u8"上海 ミニ", "1999", "SNK"},  // 73
    {39, 0x80000, "Shougi no Tatsujin Color (Jpn)", u8"将棋の達人 カラー", "1999", "SNK"},  // 74
    {101, 0x200000, "SNK Gals' Fighters (Jpn)", u8"エス・エヌ・ケイ ギャルズ ファイターズ", "2000", "SNK"},  // 75
    {89, 0x200000, "Sonic the Hedgehog - Pocket Adventure (World)", u8"ソニック・ザ・ヘッジホッグ ポケットアドベンチャー", "2000", "SNK"},  // 76
    {120, 0x80000, "Soreike!! Hanafuda Doujou (Jpn)", u8"それいけ!!花札道場", "1999", "Dyna"},  // 77
    {105, 0x400000, "SNK vs. Capcom - The Match of the Millennium (World) ~ Choujou Kessen Saikyou Fighters - SNK vs Capcom (Jpn)", u8"頂上決戦 最強ファイターズ エス・エヌ・ケイ バーサス カプコン", "1999", "SNK"},  // 78
    {278, 0x200000, "SNK vs. Capcom - Card Fighters 2 - Expand Edition (Jpn)", u8"エス・エヌ・ケイ バーサス カプコン カードファイターズ2 Expand Edition", "2001", "SNK"},  // 79
    {87, 0x200000, "SNK vs. Capcom - Gekitotsu Card Fighters - Capcom Supporters Version (Jpn)", u8"エス・エヌ・ケイ バーサス カプコン 激突カードファイターズ Capcomサポーターズバージョン", "1999", "SNK"},  // 80
    {86, 0x200000, "SNK vs. Capcom - Gekitotsu Card Fighters - SNK Supporters Version (Jpn, v7)", u8"エス・エヌ・ケイ バーサス カプコン 激突カードファイターズ SNKサポーターズバージョン", "1999", "SNK"},  // 81
    {73, 0x100000, "Tsunagete Pon! 2 (Jpn)", u8"つなげてポンツ！2", "1999", "SNK"},  // 82
    {273, 0x200000, "Super Real Mahjong - Premium Collection (Jpn)", u8"スーパーリアル麻雀 プレミアムコレクション", "2001", "SNK"},  // 83
    };
    // clang-format on
    return rows;
}

}  // namespace orvik::cartridge
