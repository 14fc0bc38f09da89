// An earlier translation of the UI copy, with an Arabic column, reached as
// `Data::OriginalTranslation()`. The registry builds and fills it with the other tables;
// nothing reads it.
#pragma once

#include <string>

#include "content/sheet.h"

namespace DataTypes {

// One row of the table: a key and its text in twelve languages. The row owns its strings, since
// Init copies them out of a local SheetCopy that is gone once Init returns.
struct OriginalTranslation {
  OriginalTranslation() = default;
  // All thirteen arguments are strings, so two swapped languages compile without complaint and
  // show up only as wrong text. The order is not that of DTranslation, which puts es right after
  // en, de after fr and zh_TW after ru; a list taken from there must be reordered.
  OriginalTranslation(std::string id, std::string en, std::string de, std::string es,
                      std::string zh_CN, std::string zh_TW, std::string ja, std::string ko,
                      std::string fr, std::string it, std::string pt_PT, std::string ru,
                      std::string ar);

  std::string id;
  // Declared in the order of the constructor's parameters and of the column titles. A new language
  // has to be added at the same place in all three, and in both returns of MakeRow.
  std::string en, de, es, zh_CN, zh_TW, ja, ko, fr, it, pt_PT, ru, ar;
};

// ROW(key, Arabic text). A copy key takes its eleven other texts from the copy row of that
// key; the last row holds the digits and signs every font must draw, in every column.
// clang-format off
#define QUIBBLY_ORIGINAL_TRANSLATION_ROWS(ROW) \
  ROW(home_howToPlay, "طريقة اللعب") \
  ROW(home_moreGames, "ألعاب أخرى") \
  ROW(mode_challangeLevels, "مستويات التحدي") \
  ROW(mode_endless, "لا نهائي") \
  ROW(mode_endlessMode, "الوضع اللانهائي") \
  ROW(mode_daily, "يومي") \
  ROW(mode_dailyEndless, "لا نهائي يومي") \
  ROW(mode_dailyChallenge, "التحدي اليومي") \
  ROW(mode_newDailyLevelsIn, "مستويات يومية جديدة بعد") \
  ROW(levels_UnlocksAt, "يُفتح عند") \
  ROW(levels_QuickUnlock, "فتح سريع") \
  ROW(levels_Follow, "تابِع") \
  ROW(levels_Like, "إعجاب") \
  ROW(levels_Subscribe, "اشترك") \
  ROW(levels_Or, "أو") \
  ROW(levels_Follow_NoInternet_Title, "لا توجد شبكة") \
  ROW(levels_Follow_NoInternet_Body, "يجب أن تكون متصلاً بالإنترنت لاستخدام هذه الميزة") \
  ROW(levels_Follow_FakeProcessing, "جارٍ المعالجة...") \
  ROW(levels_communityLabel, "المجتمع") \
  ROW(levels_communityWarn, "تحذير: صعب!") \
  ROW(game_yourBest, "أفضل نتيجة لك") \
  ROW(game_nextChallengeIn, "التحدي التالي بعد") \
  ROW(game_level, "المستوى") \
  ROW(game_video, "سيُعرض فيديو بعد جولتك") \
  ROW(game_todaysBest, "أفضل نتيجة اليوم") \
  ROW(game_bestTime, "أفضل وقت") \
  ROW(game_bestDistance, "أفضل مسافة") \
  ROW(game_incomplete, "غير مكتمل") \
  ROW(game_communityLevel, "مستوى المجتمع") \
  ROW(common_new, "جديد") \
  ROW(common_newBest, "رقم قياسي جديد") \
  ROW(common_deaths, "مرات الموت") \
  ROW(common_bounces, "الارتدادات") \
  ROW(common_distance, "المسافة") \
  ROW(common_pickups, "المقتنيات") \
  ROW(common_completed, "مكتمل") \
  ROW(common_collected, "تم جمعه") \
  ROW(common_revive, "إحياء") \
  ROW(common_earnDouble, "اربح الضعف") \
  ROW(settings_language, "اللغة") \
  ROW(settings_supportHelp, "الدعم / المساعدة") \
  ROW(settings_credits, "فريق العمل") \
  ROW(settings_musicBy, "موسيقى\nVombrill") \
  ROW(stats_communityStats, "إحصاءات المجتمع") \
  ROW(stats_logIn, "تسجيل الدخول") \
  ROW(stats_logOut, "تسجيل الخروج") \
  ROW(customise_earn, "اربح") \
  ROW(customise_nextUnlock, "الفتح التالي") \
  ROW(customise_points, "نقاط") \
  ROW(shareGif_disabled, "صور GIF معطّلة.\nانقر أدناه للتفعيل") \
  ROW(share_CharactersRemaining, "الأحرف المتبقية:") \
  ROW(share_Cancel, "إلغاء") \
  ROW(share_Confirm, "تأكيد") \
  ROW(share_defaultText, "أدخل نص المشاركة...") \
  ROW(permissions_storage_request, "مطلوب إذن التخزين\nيحتاج Quibbly إلى الوصول إلى التخزين لمشاركة صور GIF") \
  ROW(permissions_storage_denied, "تم رفض إذن التخزين\nتم رفض إذن التخزين. لا يمكن مشاركة صور GIF") \
  ROW(difficulty_easy, "سهل") \
  ROW(difficulty_medium, "متوسط") \
  ROW(difficulty_hard, "صعب") \
  ROW(difficulty_random, "عشوائي") \
  ROW(languages_languageNames, "العربية") \
  ROW(SO_FONTS_GET_NUMBERS, kNumbers)
// clang-format on

class SheetOriginalTranslation : public Sheet<OriginalTranslation> {
 public:
  SheetOriginalTranslation();
  // Looks up each listed key in a freshly filled SheetCopy and joins the row found with the Arabic
  // text. A key with no copy row raises no error: for SO_FONTS_GET_NUMBERS this puts kNumbers in
  // all twelve text columns, and a misspelt copy key would likewise put its Arabic text under en,
  // de and the rest.
  void Init();
  // The same list is expanded here and in Init, so a row is added or moved in one place. Its last
  // entry names kNumbers, a constant of the .cpp, rather than a literal.
  QUIBBLY_SHEET_ROWS(QUIBBLY_ORIGINAL_TRANSLATION_ROWS);
};

}  // namespace DataTypes
