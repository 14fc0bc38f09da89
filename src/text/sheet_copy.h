// The copy table: every fixed text of the user interface, one row a key, reached as
// `Data::Copy()`. Screens show a row in the current language, nearly always upper-cased.
#pragma once

#include <string>

#include "content/sheet.h"
#include "text/translation.h"

namespace DataTypes {

// A copy row is a translation and adds nothing. Its constructor takes the table's column
// order, which is not the field order; each text goes to the field of its name.
class Copy : public DTranslation {
 public:
  // Declaring the constructor below takes away the implicit default one; this line restores it, so
  // a row can exist before it has a key or texts.
  Copy() = default;
  // Takes the key and eleven texts in the order of a ROW entry. All twelve parameters are strings,
  // so two swapped texts still compile and simply show up under the wrong language. A wrong number
  // of texts does not compile, because no parameter has a default. That also catches a comma
  // forgotten between two texts: the adjacent literals join into one, and the row arrives with
  // eleven arguments instead of twelve. A new language needs a parameter here, a text in every
  // row, a heading in the SheetCopy constructor and a place in the call to the base.
  Copy(std::string id, std::string en, std::string de, std::string es, std::string zh_CN,
       std::string zh_TW, std::string ja, std::string ko, std::string fr, std::string it,
       std::string pt_PT, std::string ru);
};

// ROW(key, en, de, es, zh_CN, zh_TW, ja, ko, fr, it, pt_PT, ru). Texts read as they should
// before upper-casing and hold no placeholders. Keys keep their stored spelling
// ("mode_challangeLevels", "COMMON_CHARACTERS"). Every character must be in the font of its
// language; the font coverage test holds the table to that.
// clang-format off
#define QUIBBLY_COPY_ROWS(ROW) \
  ROW(common_new, \
      "new", \
      "neu", \
      "nuevo", \
      "新", \
      "新", \
      "新着", \
      "신규", \
      "nouveau", \
      "nuovo", \
      "novo", \
      "новое") \
  ROW(common_newBest, \
      "new best", \
      "neuer Rekord", \
      "nuevo récord", \
      "新纪录", \
      "新紀錄", \
      "自己ベスト更新", \
      "최고 기록 갱신", \
      "nouveau record", \
      "nuovo record", \
      "novo recorde", \
      "новый рекорд") \
  ROW(common_deaths, \
      "deaths", \
      "Tode", \
      "muertes", \
      "死亡次数", \
      "死亡次數", \
      "死亡回数", \
      "사망", \
      "morts", \
      "morti", \
      "mortes", \
      "смерти") \
  ROW(common_bounces, \
      "bounces", \
      "Abpraller", \
      "rebotes", \
      "弹跳", \
      "彈跳", \
      "バウンド", \
      "바운스", \
      "rebonds", \
      "rimbalzi", \
      "ressaltos", \
      "отскоки") \
  ROW(common_distance, \
      "distance", \
      "Distanz", \
      "distancia", \
      "距离", \
      "距離", \
      "距離", \
      "거리", \
      "distance", \
      "distanza", \
      "distância", \
      "дистанция") \
  ROW(common_pickups, \
      "pickups", \
      "Extras", \
      "objetos", \
      "收集品", \
      "收集品", \
      "アイテム", \
      "아이템", \
      "bonus", \
      "oggetti", \
      "itens", \
      "предметы") \
  ROW(common_completed, \
      "completed", \
      "abgeschlossen", \
      "completado", \
      "已完成", \
      "已完成", \
      "クリア", \
      "완료", \
      "terminé", \
      "completato", \
      "concluído", \
      "пройдено") \
  ROW(common_collected, \
      "collected", \
      "gesammelt", \
      "recogido", \
      "已收集", \
      "已收集", \
      "収集済み", \
      "수집함", \
      "collecté", \
      "raccolto", \
      "recolhido", \
      "собрано") \
  ROW(common_revive, \
      "revive", \
      "wiederbeleben", \
      "revivir", \
      "复活", \
      "復活", \
      "復活", \
      "부활", \
      "revivre", \
      "resuscita", \
      "reviver", \
      "возродиться") \
  ROW(common_earnDouble, \
      "Earn double", \
      "Doppelt verdienen", \
      "Gana el doble", \
      "双倍奖励", \
      "雙倍獎勵", \
      "報酬2倍", \
      "2배 획득", \
      "Gagne le double", \
      "Guadagna il doppio", \
      "Ganha a dobrar", \
      "Двойная награда") \
  ROW(home_howToPlay, \
      "How To Play", \
      "Anleitung", \
      "Cómo jugar", \
      "玩法说明", \
      "玩法說明", \
      "遊び方", \
      "게임 방법", \
      "Comment jouer", \
      "Come giocare", \
      "Como jogar", \
      "Как играть") \
  ROW(home_moreGames, \
      "More Games", \
      "Mehr Spiele", \
      "Más juegos", \
      "更多游戏", \
      "更多遊戲", \
      "他のゲーム", \
      "더 많은 게임", \
      "Plus de jeux", \
      "Altri giochi", \
      "Mais jogos", \
      "Другие игры") \
  ROW(mode_challangeLevels, \
      "Challenge Levels", \
      "Herausforderungen", \
      "Niveles desafío", \
      "挑战关卡", \
      "挑戰關卡", \
      "チャレンジステージ", \
      "도전 레벨", \
      "Niveaux défis", \
      "Livelli sfida", \
      "Níveis desafio", \
      "Испытания") \
  ROW(mode_endless, \
      "Endless", \
      "Endlos", \
      "Infinito", \
      "无尽", \
      "無盡", \
      "エンドレス", \
      "무한", \
      "Infini", \
      "Infinito", \
      "Infinito", \
      "Бесконечный") \
  ROW(mode_endlessMode, \
      "Endless Mode", \
      "Endlosmodus", \
      "Modo infinito", \
      "无尽模式", \
      "無盡模式", \
      "エンドレスモード", \
      "무한 모드", \
      "Mode infini", \
      "Modalità infinita", \
      "Modo infinito", \
      "Бесконечный режим") \
  ROW(mode_daily, \
      "Daily", \
      "Täglich", \
      "Diario", \
      "每日", \
      "每日", \
      "デイリー", \
      "일일", \
      "Quotidien", \
      "Giornaliero", \
      "Diário", \
      "Ежедневный") \
  ROW(mode_dailyEndless, \
      "Daily Endless", \
      "Täglich endlos", \
      "Infinito diario", \
      "每日无尽", \
      "每日無盡", \
      "デイリーエンドレス", \
      "일일 무한", \
      "Infini quotidien", \
      "Infinito giornaliero", \
      "Infinito diário", \
      "Ежедневный бесконечный") \
  ROW(mode_dailyChallenge, \
      "Daily Challenge", \
      "Tagesherausforderung", \
      "Desafío diario", \
      "每日挑战", \
      "每日挑戰", \
      "デイリーチャレンジ", \
      "일일 도전", \
      "Défi quotidien", \
      "Sfida giornaliera", \
      "Desafio diário", \
      "Испытание дня") \
  ROW(mode_newDailyLevelsIn, \
      "New daily levels in", \
      "Neue Tageslevels in", \
      "Nuevos niveles diarios en", \
      "新每日关卡倒计时", \
      "新每日關卡倒數", \
      "新デイリーステージまで", \
      "새 일일 레벨까지", \
      "Nouveaux niveaux du jour dans", \
      "Nuovi livelli giornalieri tra", \
      "Novos níveis diários em", \
      "Новые уровни дня через") \
  ROW(mode_survival, \
      "Survival", \
      "Überleben", \
      "Supervivencia", \
      "生存", \
      "生存", \
      "サバイバル", \
      "서바이벌", \
      "Survie", \
      "Sopravvivenza", \
      "Sobrevivência", \
      "Выживание") \
  ROW(mode_minimal, \
      "< Bounces", \
      "< Abpraller", \
      "< Rebotes", \
      "< 弹跳", \
      "< 彈跳", \
      "< バウンド", \
      "< 바운스", \
      "< Rebonds", \
      "< Rimbalzi", \
      "< Ressaltos", \
      "< Отскоков") \
  ROW(levels_UnlocksAt, \
      "Unlocks at", \
      "Frei ab", \
      "Se desbloquea con", \
      "解锁条件", \
      "解鎖條件", \
      "解放条件", \
      "해제 조건", \
      "Débloqué à", \
      "Si sblocca a", \
      "Desbloqueia com", \
      "Откроется при") \
  ROW(levels_QuickUnlock, \
      "Quick unlock", \
      "Sofort freischalten", \
      "Desbloqueo rápido", \
      "快速解锁", \
      "快速解鎖", \
      "今すぐ解放", \
      "빠른 해제", \
      "Déblocage rapide", \
      "Sblocco rapido", \
      "Desbloqueio rápido", \
      "Быстро открыть") \
  ROW(levels_Follow, \
      "Follow", \
      "Folgen", \
      "Seguir", \
      "关注", \
      "追蹤", \
      "フォロー", \
      "팔로우", \
      "Suivre", \
      "Segui", \
      "Seguir", \
      "Следить") \
  ROW(levels_Like, \
      "Like", \
      "Gefällt mir", \
      "Me gusta", \
      "点赞", \
      "按讚", \
      "いいね", \
      "좋아요", \
      "J'aime", \
      "Mi piace", \
      "Gosto", \
      "Нравится") \
  ROW(levels_Subscribe, \
      "Subscribe", \
      "Abonnieren", \
      "Suscribirse", \
      "订阅", \
      "訂閱", \
      "チャンネル登録", \
      "구독", \
      "S'abonner", \
      "Iscriviti", \
      "Subscrever", \
      "Подписаться") \
  ROW(levels_Or, \
      "Or", \
      "Oder", \
      "O", \
      "或", \
      "或", \
      "または", \
      "또는", \
      "Ou", \
      "O", \
      "Ou", \
      "Или") \
  ROW(levels_Follow_NoInternet_Title, \
      "No Network", \
      "Kein Netzwerk", \
      "Sin conexión", \
      "无网络", \
      "無網路", \
      "オフライン", \
      "네트워크 없음", \
      "Pas de réseau", \
      "Nessuna rete", \
      "Sem rede", \
      "Нет сети") \
  ROW(levels_Follow_NoInternet_Body, \
      "You must be online to use this feature", \
      "Für diese Funktion musst du online sein", \
      "Debes estar conectado para usar esta función", \
      "使用此功能需要联网", \
      "使用此功能需要連線", \
      "この機能にはネット接続が必要です", \
      "이 기능을 사용하려면 인터넷에 연결해야 합니다", \
      "Tu dois être en ligne pour utiliser cette fonction", \
      "Devi essere online per usare questa funzione", \
      "Tens de estar online para usar esta função", \
      "Для этой функции нужен интернет") \
  ROW(levels_Follow_FakeProcessing, \
      "Processing...", \
      "Wird verarbeitet...", \
      "Procesando...", \
      "处理中...", \
      "處理中...", \
      "処理中...", \
      "처리 중...", \
      "Traitement...", \
      "Elaborazione...", \
      "A processar...", \
      "Обработка...") \
  ROW(settings_language, \
      "language", \
      "Sprache", \
      "idioma", \
      "语言", \
      "語言", \
      "言語", \
      "언어", \
      "langue", \
      "lingua", \
      "idioma", \
      "язык") \
  ROW(settings_supportHelp, \
      "Support / Help", \
      "Support / Hilfe", \
      "Soporte / Ayuda", \
      "支持 / 帮助", \
      "支援 / 說明", \
      "サポート / ヘルプ", \
      "지원 / 도움말", \
      "Assistance / Aide", \
      "Supporto / Aiuto", \
      "Suporte / Ajuda", \
      "Поддержка / Помощь") \
  ROW(settings_credits, \
      "Credits", \
      "Mitwirkende", \
      "Créditos", \
      "制作人员", \
      "製作團隊", \
      "クレジット", \
      "크레딧", \
      "Crédits", \
      "Riconoscimenti", \
      "Créditos", \
      "Авторы") \
  ROW(settings_musicBy, \
      "Music by\nVombrill", \
      "Musik von Vombrill", \
      "Música por \nVombrill", \
      "音乐\nVombrill", \
      "音樂\nVombrill", \
      "音楽提供\nVombrill", \
      "음악\nVombrill", \
      "Musique par\nVombrill", \
      "Musica di Vombrill", \
      "Música criada por Vombrill", \
      "Музыка от Vombrill") \
  ROW(stats_communityStats, \
      "community stats", \
      "Community-Statistik", \
      "estadísticas de la comunidad", \
      "社区统计", \
      "社群統計", \
      "コミュニティ統計", \
      "커뮤니티 통계", \
      "stats de la communauté", \
      "statistiche della community", \
      "estatísticas da comunidade", \
      "статистика сообщества") \
  ROW(stats_logIn, \
      "log in", \
      "anmelden", \
      "iniciar sesión", \
      "登录", \
      "登入", \
      "ログイン", \
      "로그인", \
      "connexion", \
      "accedi", \
      "iniciar sessão", \
      "войти") \
  ROW(stats_logOut, \
      "log out", \
      "abmelden", \
      "cerrar sesión", \
      "退出登录", \
      "登出", \
      "ログアウト", \
      "로그아웃", \
      "déconnexion", \
      "esci", \
      "terminar sessão", \
      "выйти") \
  ROW(customise_earn, \
      "earn", \
      "verdienen", \
      "ganar", \
      "赚取", \
      "賺取", \
      "獲得", \
      "획득", \
      "gagner", \
      "guadagna", \
      "ganhar", \
      "заработать") \
  ROW(customise_nextUnlock, \
      "next unlock", \
      "nächste Freischaltung", \
      "próximo desbloqueo", \
      "下次解锁", \
      "下次解鎖", \
      "次の解放", \
      "다음 해제", \
      "prochain déblocage", \
      "prossimo sblocco", \
      "próximo desbloqueio", \
      "следующее открытие") \
  ROW(customise_points, \
      "points", \
      "Punkte", \
      "puntos", \
      "点数", \
      "點數", \
      "ポイント", \
      "포인트", \
      "points", \
      "punti", \
      "pontos", \
      "очки") \
  ROW(game_yourBest, \
      "your best", \
      "dein Rekord", \
      "tu récord", \
      "你的最佳", \
      "你的最佳", \
      "自己ベスト", \
      "내 최고 기록", \
      "ton record", \
      "il tuo record", \
      "o teu recorde", \
      "твой рекорд") \
  ROW(game_nextChallengeIn, \
      "next challenge in", \
      "nächste Herausforderung in", \
      "próximo desafío en", \
      "下个挑战倒计时", \
      "下個挑戰倒數", \
      "次のチャレンジまで", \
      "다음 도전까지", \
      "prochain défi dans", \
      "prossima sfida tra", \
      "próximo desafio em", \
      "следующее испытание через") \
  ROW(game_level, \
      "level", \
      "Level", \
      "nivel", \
      "关卡", \
      "關卡", \
      "ステージ", \
      "레벨", \
      "niveau", \
      "livello", \
      "nível", \
      "уровень") \
  ROW(game_video, \
      "video will be shown after your run", \
      "nach deinem Lauf kommt ein Video", \
      "se mostrará un vídeo tras tu partida", \
      "本局结束后将播放视频", \
      "本局結束後將播放影片", \
      "プレイ後に動画が流れます", \
      "플레이 후 동영상이 재생됩니다", \
      "une vidéo suivra ta partie", \
      "dopo la partita vedrai un video", \
      "será mostrado um vídeo após a partida", \
      "после забега будет видео") \
  ROW(game_todaysBest, \
      "today's best", \
      "Tagesrekord", \
      "mejor de hoy", \
      "今日最佳", \
      "今日最佳", \
      "今日のベスト", \
      "오늘의 최고 기록", \
      "record du jour", \
      "record di oggi", \
      "recorde de hoje", \
      "рекорд дня") \
  ROW(game_bestTime, \
      "best time", \
      "Bestzeit", \
      "mejor tiempo", \
      "最佳时间", \
      "最佳時間", \
      "ベストタイム", \
      "최고 시간", \
      "meilleur temps", \
      "miglior tempo", \
      "melhor tempo", \
      "лучшее время") \
  ROW(game_bestDistance, \
      "best distance", \
      "beste Distanz", \
      "mejor distancia", \
      "最远距离", \
      "最遠距離", \
      "最長距離", \
      "최장 거리", \
      "meilleure distance", \
      "miglior distanza", \
      "melhor distância", \
      "лучшая дистанция") \
  ROW(game_incomplete, \
      "incomplete", \
      "unvollständig", \
      "incompleto", \
      "未完成", \
      "未完成", \
      "未クリア", \
      "미완료", \
      "incomplet", \
      "incompleto", \
      "incompleto", \
      "не пройдено") \
  ROW(game_completeLevelWithin, \
      "complete level within", \
      "schaffe das Level mit", \
      "completa el nivel con", \
      "过关弹跳上限", \
      "過關彈跳上限", \
      "クリア条件", \
      "클리어 조건", \
      "termine le niveau en", \
      "completa il livello entro", \
      "completa o nível em", \
      "пройди уровень за") \
  ROW(shareGif_disabled, \
      "Gifs disabled.\nTap below to enable", \
      "GIFs aus.\nZum Einschalten unten tippen", \
      "GIF desactivados.\nToca abajo para activarlos", \
      "GIF已关闭。\n点击下方开启", \
      "GIF已關閉。\n點擊下方開啟", \
      "GIFはオフです。\n下をタップしてオン", \
      "GIF 꺼짐.\n아래를 눌러 켜세요", \
      "GIF désactivés.\nTouche en dessous pour activer", \
      "GIF disattivate.\nTocca sotto per attivarle", \
      "GIF desativados.\nToca abaixo para ativar", \
      "GIF отключены.\nНажми ниже, чтобы включить") \
  ROW(shareGif_enabled, \
      "Gif recording enabled", \
      "GIF-Aufnahme an", \
      "Grabación de GIF activada", \
      "GIF录制已开启", \
      "GIF錄製已開啟", \
      "GIF録画オン", \
      "GIF 녹화 켜짐", \
      "Enregistrement GIF activé", \
      "Registrazione GIF attiva", \
      "Gravação de GIF ativada", \
      "Запись GIF включена") \
  ROW(shareGif_generating, \
      "generating", \
      "wird erstellt", \
      "generando", \
      "生成中", \
      "生成中", \
      "作成中", \
      "생성 중", \
      "création", \
      "creazione", \
      "a gerar", \
      "создание") \
  ROW(shareGif_uploading, \
      "uploading", \
      "wird hochgeladen", \
      "subiendo", \
      "上传中", \
      "上傳中", \
      "アップロード中", \
      "업로드 중", \
      "envoi", \
      "caricamento", \
      "a carregar", \
      "загрузка") \
  ROW(share_CharactersRemaining, \
      "Characters Remaining:", \
      "Verbleibende Zeichen:", \
      "Caracteres restantes:", \
      "剩余字数：", \
      "剩餘字數：", \
      "残り文字数：", \
      "남은 글자 수:", \
      "Caractères restants :", \
      "Caratteri rimanenti:", \
      "Caracteres restantes:", \
      "Осталось символов:") \
  ROW(share_Cancel, \
      "CANCEL", \
      "ABBRECHEN", \
      "CANCELAR", \
      "取消", \
      "取消", \
      "キャンセル", \
      "취소", \
      "ANNULER", \
      "ANNULLA", \
      "CANCELAR", \
      "ОТМЕНА") \
  ROW(share_Confirm, \
      "CONFIRM", \
      "BESTÄTIGEN", \
      "CONFIRMAR", \
      "确认", \
      "確認", \
      "決定", \
      "확인", \
      "CONFIRMER", \
      "CONFERMA", \
      "CONFIRMAR", \
      "ГОТОВО") \
  ROW(share_defaultText, \
      "Enter some share text...", \
      "Text zum Teilen eingeben...", \
      "Escribe algo para compartir...", \
      "输入分享内容...", \
      "輸入分享內容...", \
      "シェアする文を入力...", \
      "공유할 내용을 입력하세요...", \
      "Écris un texte à partager...", \
      "Scrivi un testo da condividere...", \
      "Escreve algo para partilhar...", \
      "Введи текст для публикации...") \
  ROW(permissions_storage_request, \
      "Storage permission required\nQuibbly needs access to storage in order to share gifs", \
      "Speicherzugriff nötig\nQuibbly braucht Zugriff auf den Speicher, um GIFs zu teilen", \
      "Se necesita permiso de almacenamiento\nQuibbly necesita acceder al almacenamiento para compartir GIF", \
      "需要存储权限\nQuibbly需要访问存储空间才能分享GIF", \
      "需要儲存權限\nQuibbly需要存取儲存空間才能分享GIF", \
      "ストレージへのアクセス許可が必要です\nGIFをシェアするには、Quibblyにストレージへのアクセスを許可してください", \
      "저장공간 권한 필요\nGIF를 공유하려면 Quibbly가 저장공간에 접근해야 합니다", \
      "Autorisation de stockage requise\nQuibbly doit accéder au stockage pour partager des GIF", \
      "Permesso di archiviazione necessario\nQuibbly deve accedere alla memoria per condividere le GIF", \
      "Permissão de armazenamento necessária\nO Quibbly precisa de aceder ao armazenamento para partilhar GIF", \
      "Нужен доступ к памяти\nQuibbly нужен доступ к памяти, чтобы делиться GIF") \
  ROW(permissions_storage_denied, \
      "Storage permission denied\nStorage permission denied. Cannot share gifs", \
      "Speicherzugriff verweigert\nSpeicherzugriff verweigert. GIFs können nicht geteilt werden", \
      "Permiso de almacenamiento denegado\nPermiso de almacenamiento denegado. No se pueden compartir GIF", \
      "存储权限被拒绝\n存储权限被拒绝，无法分享GIF", \
      "儲存權限遭拒\n儲存權限遭拒，無法分享GIF", \
      "ストレージへのアクセスが拒否されました\nストレージへのアクセスが拒否されたため、GIFをシェアできません", \
      "저장공간 권한 거부됨\n저장공간 권한이 거부되어 GIF를 공유할 수 없습니다", \
      "Autorisation de stockage refusée\nAutorisation de stockage refusée. Impossible de partager des GIF", \
      "Permesso di archiviazione negato\nPermesso di archiviazione negato. Impossibile condividere le GIF", \
      "Permissão de armazenamento negada\nPermissão de armazenamento negada. Não é possível partilhar GIF", \
      "Доступ к памяти запрещён\nДоступ к памяти запрещён. Нельзя поделиться GIF") \
  ROW(difficulty_easy, \
      "easy", \
      "leicht", \
      "fácil", \
      "简单", \
      "簡單", \
      "イージー", \
      "쉬움", \
      "facile", \
      "facile", \
      "fácil", \
      "легко") \
  ROW(difficulty_medium, \
      "medium", \
      "mittel", \
      "medio", \
      "中等", \
      "中等", \
      "ノーマル", \
      "보통", \
      "moyen", \
      "medio", \
      "médio", \
      "средне") \
  ROW(difficulty_hard, \
      "hard", \
      "schwer", \
      "difícil", \
      "困难", \
      "困難", \
      "ハード", \
      "어려움", \
      "difficile", \
      "difficile", \
      "difícil", \
      "сложно") \
  ROW(difficulty_random, \
      "random", \
      "zufällig", \
      "aleatorio", \
      "随机", \
      "隨機", \
      "ランダム", \
      "무작위", \
      "aléatoire", \
      "casuale", \
      "aleatório", \
      "случайно") \
  ROW(rateUs_title, \
      "Are you enjoying Quibbly?", \
      "Gefällt dir Quibbly?", \
      "¿Te gusta Quibbly?", \
      "喜欢Quibbly吗？", \
      "喜歡Quibbly嗎？", \
      "Quibblyは楽しいですか？", \
      "Quibbly 재미있나요?", \
      "Tu aimes Quibbly ?", \
      "Ti piace Quibbly?", \
      "Estás a gostar do Quibbly?", \
      "Тебе нравится Quibbly?") \
  ROW(rateUs_message, \
      "Please leave us a great review!", \
      "Bitte gib uns eine tolle Bewertung!", \
      "¡Déjanos una buena reseña!", \
      "请给我们好评吧！", \
      "請給我們好評吧！", \
      "ぜひ高評価をお願いします！", \
      "좋은 리뷰를 남겨 주세요!", \
      "Laisse-nous un super avis !", \
      "Lasciaci una bella recensione!", \
      "Deixa-nos uma ótima avaliação!", \
      "Оставь нам хороший отзыв!") \
  ROW(rateUs_yes, \
      "Yes", \
      "Ja", \
      "Sí", \
      "好的", \
      "好的", \
      "はい", \
      "네", \
      "Oui", \
      "Sì", \
      "Sim", \
      "Да") \
  ROW(rateUs_decline, \
      "No thanks", \
      "Nein danke", \
      "No, gracias", \
      "不用了", \
      "不用了", \
      "結構です", \
      "괜찮아요", \
      "Non merci", \
      "No grazie", \
      "Não, obrigado", \
      "Нет, спасибо") \
  ROW(rateUs_remind, \
      "Remind me later", \
      "Später erinnern", \
      "Recuérdamelo luego", \
      "稍后提醒我", \
      "稍後提醒我", \
      "後で通知", \
      "나중에 알림", \
      "Plus tard", \
      "Ricordamelo dopo", \
      "Lembrar mais tarde", \
      "Напомнить позже") \
  ROW(rateUs_feedbackMessage, \
      "Help us make Quibbly better?", \
      "Hilfst du uns, Quibbly besser zu machen?", \
      "¿Nos ayudas a mejorar Quibbly?", \
      "帮我们改进Quibbly？", \
      "幫我們改進Quibbly？", \
      "Quibblyの改善にご協力いただけますか？", \
      "Quibbly 개선을 도와주시겠어요?", \
      "Tu nous aides à améliorer Quibbly ?", \
      "Ci aiuti a migliorare Quibbly?", \
      "Ajudas-nos a melhorar o Quibbly?", \
      "Поможешь сделать Quibbly лучше?") \
  ROW(rateUs_feedbackYes, \
      "Give us feedback", \
      "Feedback geben", \
      "Danos tu opinión", \
      "提供反馈", \
      "提供意見", \
      "意見を送る", \
      "의견 보내기", \
      "Donner mon avis", \
      "Lascia un feedback", \
      "Dar opinião", \
      "Оставить отзыв") \
  ROW(rateUs_feedbackNo, \
      "No Thanks", \
      "Nein danke", \
      "No, gracias", \
      "不用了", \
      "不用了", \
      "結構です", \
      "괜찮아요", \
      "Non merci", \
      "No grazie", \
      "Não, obrigado", \
      "Нет, спасибо") \
  ROW(languages_languageNames, \
      "English", \
      "Deutsch", \
      "Español", \
      "简化字", \
      "傳統", \
      "日本語", \
      "한국어", \
      "Français", \
      "Italiano", \
      "Português", \
      "Русский") \
  ROW(COMMON_CHARACTERS, \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%", \
      "0123456789.,:#+-=%") \
  ROW(game_communityLevel, \
      "community level", \
      "Community-Level", \
      "nivel de la comunidad", \
      "社区关卡", \
      "社群關卡", \
      "コミュニティステージ", \
      "커뮤니티 레벨", \
      "niveau communautaire", \
      "livello della community", \
      "nível da comunidade", \
      "уровень сообщества") \
  ROW(levels_communityLabel, \
      "Community", \
      "Community", \
      "Comunidad", \
      "社区", \
      "社群", \
      "コミュニティ", \
      "커뮤니티", \
      "Communauté", \
      "Community", \
      "Comunidade", \
      "Сообщество") \
  ROW(levels_communityWarn, \
      "Warning Hard!", \
      "Achtung, schwer!", \
      "¡Atención: difícil!", \
      "注意：高难度！", \
      "注意：高難度！", \
      "注意：高難度！", \
      "주의: 어려움!", \
      "Attention, difficile !", \
      "Attenzione: difficile!", \
      "Atenção: difícil!", \
      "Внимание: сложно!")
// clang-format on

class SheetCopy : public Sheet<Copy> {
 public:
  // Passes on only the headings and the row count, not the texts. Those arrive with Init, which
  // has to run before a row's texts can be read.
  SheetCopy();
  // Fills the table by expanding the row list once, in list order, so a new entry in the list
  // needs no change here. The entry common_new becomes a Copy whose id is "common_new", followed
  // by "new", "neu", "nuevo" and the other texts. The id is the identifier exactly as spelled,
  // capitals included: correcting "mode_challangeLevels" in the list would change the id, and a
  // lookup by the old string would no longer match. Commas inside a text, as in "No, gracias", do
  // not split it, because the preprocessor treats a quoted literal as one piece.
  void Init();
  // Passes the list macro by name, without arguments, so that the receiving macro can supply a ROW
  // of its own. The members declared here and the rows built in Init thus come from one list. That
  // list is a single macro definition: every line but the last must end in a backslash, so an
  // entry added after levels_communityWarn needs one put on the line that now closes the list. A
  // // comment between entries would swallow all the entries after it, because continued lines are
  // joined before comments are removed. The list has no separators between entries, so any ROW has
  // to bring its own.
  QUIBBLY_SHEET_ROWS(QUIBBLY_COPY_ROWS);
};

}  // namespace DataTypes
