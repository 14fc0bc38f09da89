// The texts of the game's store listing in eleven languages, reached as
// `Data::StoreCopyTranslated()`. The registry builds and fills it with the other tables;
// nothing reads it. The key is the English text itself.
#pragma once

#include <string>

#include "content/sheet.h"

namespace DataTypes {

// One text of the listing in eleven languages. There is no separate id field: the English text is
// both a translation and the key. For example, the row ANewChallengeEveryDay holds "A new
// challenge every day" in English and "Jeden Tag eine neue Herausforderung" in de. Unlike
// OriginalTranslation it has no Arabic column, and unlike DTranslation it has no lookup by
// eLanguage, so a reader names the field it wants.
struct StoreCopyTranslated {
  // Takes the texts in the order in which each ROW lists them after its getter, because Init
  // passes them on by position. A row with ten or twelve texts fails to compile, as no constructor
  // takes that many, but two swapped texts do compile and land in each other's column. The order
  // also differs from that of eLanguage, where es follows en directly and de comes after fr, so
  // texts can't be carried over from a DTranslation argument list unchanged. Each argument comes
  // by value and is moved into its field.
  StoreCopyTranslated(std::string English, std::string de, std::string es, std::string zh_CN,
                      std::string zh_TW, std::string ja, std::string ko, std::string fr,
                      std::string it, std::string pt_PT, std::string ru);
  // Leaves all eleven texts empty. It must be spelled out because declaring the constructor above
  // stops the language from supplying one.
  StoreCopyTranslated() = default;

  // The key of the table, named as such by the second template argument of Sheet below. Rewording
  // an English text therefore changes the key as well, while the getter stays as it is until it is
  // edited by hand in the same ROW. The getter is a C++ identifier, so spaces and punctuation drop
  // out: "Over a hundred hand-made levels" gives OverAHundredHandmadeLevels. The first two rows
  // open with the same sentence, but their keys differ, since the description goes on after it.
  std::string English;
  // In the order of the constructor's parameters and the column titles. A further language needs a
  // field, a parameter, an initialiser, a title and one more text in each of the eight rows.
  // size() counts bytes, not characters, which matters for the Cyrillic, Chinese, Japanese and
  // Korean texts.
  std::string de, es, zh_CN, zh_TW, ja, ko, fr, it, pt_PT, ru;
};

// ROW(getter, English, de, es, zh_CN, zh_TW, ja, ko, fr, it, pt_PT, ru): the description,
// its first sentence, the pitch, the maker's line and four feature lines. Each getter is
// the English text's words run together.
// clang-format off
#define QUIBBLY_STORE_COPY_ROWS(ROW) \
  ROW(DrawALineBounceTheBallReachTheFinishQuibblyIsABouncyPuzzleOfQuickFingersAndCleverAnglesDragAShortLineAndTheFallingBallSpringsOffItGuideItAlongTwistingTracksPastDeadlyWallsToTheFinishLinePlayOverAHundredHandmadeLevelsANewChallengeEveryDayAnEndlessMarathonAndThreeArenasCollectCrownsEarnCoinsAndUnlockColourfulThemesAndCharacters, \
      "Draw a line, bounce the ball, reach the finish!\n\nQuibbly is a bouncy puzzle of quick fingers and clever angles. Drag a short line and the falling ball springs off it. Guide it along twisting tracks, past deadly walls, to the finish line.\n\nPlay over a hundred hand-made levels, a new challenge every day, an endless marathon and three arenas. Collect crowns, earn coins and unlock colourful themes and characters.", \
      "Zieh eine Linie, lass den Ball abprallen, erreiche das Ziel!\n\nQuibbly ist ein federndes Geschicklichkeitsrätsel für flinke Finger und clevere Winkel. Zieh eine kurze Linie, und der fallende Ball springt davon ab. Lenke ihn über kurvige Strecken, vorbei an tödlichen Wänden, bis ins Ziel.\n\nSpiele über hundert handgemachte Levels, jeden Tag eine neue Herausforderung, einen endlosen Marathon und drei Arenen. Sammle Kronen, verdiene Münzen und schalte bunte Themen und Figuren frei.", \
      "¡Dibuja una línea, haz rebotar la bola y llega a la meta!\n\nQuibbly es un puzle saltarín de dedos rápidos y ángulos astutos. Traza una línea corta y la bola que cae rebotará en ella. Guíala por pistas retorcidas, esquivando muros mortales, hasta la línea de meta.\n\nJuega más de cien niveles hechos a mano, un desafío nuevo cada día, un maratón infinito y tres arenas. Reúne coronas, gana monedas y desbloquea temas y personajes llenos de color.", \
      "画一条线，弹起小球，冲向终点！\n\nQuibbly是一款考验手速和角度的弹跳益智游戏。拖出一条短线，下落的小球就会从线上弹开。引导它穿过曲折的赛道，避开致命的墙壁，抵达终点线。\n\n挑战一百多个精心设计的关卡、每天更新的每日挑战、无尽马拉松和三个竞技场。收集皇冠，赚取金币，解锁多彩的主题和角色。", \
      "畫一條線，彈起小球，衝向終點！\n\nQuibbly是一款考驗手速與角度的彈跳益智遊戲。拖出一條短線，落下的小球就會從線上彈開。引導它穿過曲折的賽道，避開致命的牆壁，抵達終點線。\n\n挑戰一百多個精心設計的關卡、每天更新的每日挑戰、無盡馬拉松和三個競技場。收集皇冠，賺取金幣，解鎖繽紛的主題和角色。", \
      "線を引いて、ボールを弾ませて、ゴールを目指せ！\n\nQuibblyは、素早い指さばきと角度の読みが試されるバウンドパズルです。短い線を引くと、落ちてくるボールがその線で跳ね返ります。曲がりくねったコースを、危険な壁をよけながらゴールまで導きましょう。\n\n100以上の手作りステージ、毎日のチャレンジ、エンドレスマラソン、そして3つのアリーナ。王冠を集め、コインを稼いで、カラフルなテーマとキャラクターを解放しよう。", \
      "선을 그리고, 공을 튕겨서, 결승선에 도달하세요!\n\nQuibbly는 빠른 손놀림과 영리한 각도가 필요한 통통 튀는 퍼즐 게임입니다. 짧은 선을 그으면 떨어지는 공이 선에 맞고 튀어 오릅니다. 구불구불한 트랙을 따라 위험한 벽을 피해 결승선까지 공을 이끄세요.\n\n100개가 넘는 직접 만든 레벨, 매일 새로운 도전, 끝없는 마라톤과 세 개의 아레나를 즐기세요. 왕관을 모으고 코인을 벌어 알록달록한 테마와 캐릭터를 잠금 해제하세요.", \
      "Trace une ligne, fais rebondir la balle, atteins l'arrivée !\n\nQuibbly est un casse-tête rebondissant pour doigts agiles et angles malins. Trace une courte ligne et la balle qui tombe rebondit dessus. Guide-la sur des pistes sinueuses, loin des murs mortels, jusqu'à la ligne d'arrivée.\n\nJoue à plus de cent niveaux faits main, un nouveau défi chaque jour, un marathon infini et trois arènes. Collecte des couronnes, gagne des pièces et débloque des thèmes et des personnages colorés.", \
      "Traccia una linea, fai rimbalzare la palla, raggiungi il traguardo!\n\nQuibbly è un rompicapo rimbalzante per dita veloci e angoli astuti. Traccia una linea corta e la palla che cade ci rimbalza sopra. Guidala lungo percorsi tortuosi, evitando i muri mortali, fino al traguardo.\n\nGioca oltre cento livelli fatti a mano, una nuova sfida ogni giorno, una maratona infinita e tre arene. Raccogli corone, guadagna monete e sblocca temi e personaggi colorati.", \
      "Desenha uma linha, faz a bola ressaltar, chega à meta!\n\nQuibbly é um quebra-cabeças saltitante para dedos rápidos e ângulos espertos. Desenha uma linha curta e a bola que cai ressalta nela. Guia-a por pistas sinuosas, longe das paredes mortais, até à linha de chegada.\n\nJoga mais de cem níveis feitos à mão, um desafio novo todos os dias, uma maratona infinita e três arenas. Apanha coroas, ganha moedas e desbloqueia temas e personagens cheios de cor.", \
      "Нарисуй линию, отбей мяч, доберись до финиша!\n\nQuibbly — прыгучая головоломка для быстрых пальцев и хитрых углов. Проведи короткую линию, и падающий мяч отскочит от неё. Веди его по извилистым трассам мимо смертельных стен к финишу.\n\nБолее ста уровней ручной работы, новое испытание каждый день, бесконечный марафон и три арены. Собирай короны, зарабатывай монеты и открывай яркие темы и персонажей.") \
  ROW(DrawALineBounceTheBallReachTheFinish, \
      "Draw a line, bounce the ball, reach the finish!", \
      "Zieh eine Linie, lass den Ball abprallen, erreiche das Ziel!", \
      "¡Dibuja una línea, haz rebotar la bola y llega a la meta!", \
      "画一条线，弹起小球，冲向终点！", \
      "畫一條線，彈起小球，衝向終點！", \
      "線を引いて、ボールを弾ませて、ゴールを目指せ！", \
      "선을 그리고, 공을 튕겨서, 결승선에 도달하세요!", \
      "Trace une ligne, fais rebondir la balle, atteins l'arrivée !", \
      "Traccia una linea, fai rimbalzare la palla, raggiungi il traguardo!", \
      "Desenha uma linha, faz a bola ressaltar, chega à meta!", \
      "Нарисуй линию, отбей мяч, доберись до финиша!") \
  ROW(OneFingerOneLineEndlessBounces, \
      "One finger, one line, endless bounces.", \
      "Ein Finger, eine Linie, endlose Abpraller.", \
      "Un dedo, una línea, rebotes sin fin.", \
      "一根手指，一条线，无尽弹跳。", \
      "一根手指，一條線，無盡彈跳。", \
      "指1本、線1本、バウンドは無限大。", \
      "손가락 하나, 선 하나, 끝없는 바운스.", \
      "Un doigt, une ligne, des rebonds sans fin.", \
      "Un dito, una linea, rimbalzi infiniti.", \
      "Um dedo, uma linha, ressaltos sem fim.", \
      "Один палец, одна линия, бесконечные отскоки.") \
  ROW(FromKorvwerkTheMakersOfWobblewickAndPogoPlinth, \
      "From Korvwerk, the makers of Wobblewick and Pogo Plinth.", \
      "Von Korvwerk, den Machern von Wobblewick und Pogo Plinth.", \
      "De Korvwerk, los creadores de Wobblewick y Pogo Plinth.", \
      "来自Korvwerk，Wobblewick和Pogo Plinth的开发者。", \
      "來自Korvwerk，Wobblewick和Pogo Plinth的開發者。", \
      "Wobblewick、Pogo Plinthを手がけたKorvwerkの新作。", \
      "Wobblewick과 Pogo Plinth를 만든 Korvwerk의 신작.", \
      "Par Korvwerk, les créateurs de Wobblewick et Pogo Plinth.", \
      "Da Korvwerk, i creatori di Wobblewick e Pogo Plinth.", \
      "Da Korvwerk, os criadores de Wobblewick e Pogo Plinth.", \
      "От Korvwerk, создателей Wobblewick и Pogo Plinth.") \
  ROW(OverAHundredHandmadeLevels, \
      "Over a hundred hand-made levels", \
      "Über hundert handgemachte Levels", \
      "Más de cien niveles hechos a mano", \
      "一百多个精心设计的关卡", \
      "一百多個精心設計的關卡", \
      "100以上の手作りステージ", \
      "100개가 넘는 직접 만든 레벨", \
      "Plus de cent niveaux faits main", \
      "Oltre cento livelli fatti a mano", \
      "Mais de cem níveis feitos à mão", \
      "Более ста уровней ручной работы") \
  ROW(ANewChallengeEveryDay, \
      "A new challenge every day", \
      "Jeden Tag eine neue Herausforderung", \
      "Un desafío nuevo cada día", \
      "每天都有新挑战", \
      "每天都有新挑戰", \
      "毎日新しいチャレンジ", \
      "매일 새로운 도전", \
      "Un nouveau défi chaque jour", \
      "Una nuova sfida ogni giorno", \
      "Um desafio novo todos os dias", \
      "Новое испытание каждый день") \
  ROW(EndlessModeAndThreeArenas, \
      "Endless mode and three arenas", \
      "Endlosmodus und drei Arenen", \
      "Modo infinito y tres arenas", \
      "无尽模式和三个竞技场", \
      "無盡模式和三個競技場", \
      "エンドレスモードと3つのアリーナ", \
      "무한 모드와 세 개의 아레나", \
      "Mode infini et trois arènes", \
      "Modalità infinita e tre arene", \
      "Modo infinito e três arenas", \
      "Бесконечный режим и три арены") \
  ROW(UnlockThemesAndCharacters, \
      "Unlock themes and characters", \
      "Schalte Themen und Figuren frei", \
      "Desbloquea temas y personajes", \
      "解锁主题和角色", \
      "解鎖主題和角色", \
      "テーマとキャラクターを解放", \
      "테마와 캐릭터 잠금 해제", \
      "Débloque des thèmes et des personnages", \
      "Sblocca temi e personaggi", \
      "Desbloqueia temas e personagens", \
      "Открывай темы и персонажей")
// clang-format on

class SheetStoreCopyTranslated : public Sheet<StoreCopyTranslated, &StoreCopyTranslated::English> {
 public:
  // Gives Sheet the eleven column titles and the row count; the texts come only with Init. The
  // titles follow the field order: the first is plain "English", the others are "string " and the
  // field's name.
  SheetStoreCopyTranslated();
  // Fills the table from the literals in the row list alone. It reads no other table and no
  // settings, in contrast to SheetOriginalTranslation, which builds a SheetCopy, and
  // SheetShareText, which reads its settings, so its place among the other tables' Init calls
  // makes no difference to the texts.
  void Init();
  // Uses the same list that Init expands, so rows are added, removed or reordered in the macro
  // only. Commas inside the quoted texts don't split the arguments, but each line of the list
  // except the last must end in a backslash, and a line comment inside it would swallow every row
  // after it, because lines are joined before comments are removed.
  QUIBBLY_SHEET_ROWS(QUIBBLY_STORE_COPY_ROWS);
};

}  // namespace DataTypes
