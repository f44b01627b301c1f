// The privacy text shown on the TV privacy page, in English, Chinese, French, Japanese and Korean.
#include "i18n/privacy_text.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace Zorvi {

namespace {

// Every translation says the same things in the same order, one paragraph each: what the app
// is, nothing collected, nothing sent, no ads or analytics, progress kept on the device,
// children, changes, and the contact address on a line of its own so it is easy to read off
// a TV screen.

constexpr std::string_view kEnglish =
    "Privacy Policy\n\n"
    "Zorvi is a collection of small games that you can play offline. We made it for you to "
    "play and relax, not to watch you. Here is, in plain words, what happens with your "
    "information.\n\n"
    "We collect nothing. The app never asks for your name, email address, location, contacts "
    "or any other personal information, and there is no account to sign up for.\n\n"
    "We send nothing. The games work without an internet connection, and the app sends no "
    "data to us or to anyone else.\n\n"
    "There are no ads and no analytics. No advertising network, tracking tool or analytics "
    "service is built into the app, so nobody builds a profile of you from the way you play.\n\n"
    "Your progress stays on your device. Your game progress, your gold and your settings, such "
    "as music, sound and language, are stored only on this device and are never copied "
    "anywhere else. When you uninstall the app, they are removed with it.\n\n"
    "Because the app collects no information at all, it collects none from children "
    "either.\n\n"
    "If this policy ever changes, the new text will come with an update of the app.\n\n"
    "Questions? Write to us at the address below. We are happy to help.\n"
    "privacy@zorvi.app";

constexpr std::string_view kChinese =
    "隐私政策\n\n"
    "Zorvi 是一套无需联网即可游玩的休闲小游戏。我们开发它，是为了让您轻松愉快地玩耍，而不是为了"
    "观察您。下面用简单的话说明我们如何对待您的信息。\n\n"
    "我们不收集任何信息。本应用从不索取您的姓名、电子邮箱、位置、通讯录或其他任何个人信息，"
    "也没有需要注册的账号。\n\n"
    "我们不发送任何数据。游戏无需联网即可运行，本应用不会把任何数据发送给我们或其他任何人。\n\n"
    "没有广告，也没有统计分析。本应用没有接入任何广告平台、跟踪工具或数据分析服务，"
    "因此没有人会根据您的游戏方式为您建立画像。\n\n"
    "您的进度只保存在您的设备上。游戏进度、金币，以及音乐、音效和语言等设置，只存储在这台"
    "设备上，不会被复制到其他任何地方。卸载本应用时，这些数据会随之一并删除。\n\n"
    "由于本应用不收集任何信息，自然也不会收集儿童的信息。\n\n"
    "如果本政策将来有所变更，新的内容会随应用更新一起提供给您。\n\n"
    "如有任何疑问，欢迎发送邮件至以下地址，我们很乐意为您解答：\n"
    "privacy@zorvi.app";

// French puts a space before "?" and ":"; it is a no-break space so that the sign never wraps
// onto a line of its own.
constexpr std::string_view kFrench =
    "Politique de confidentialité\n\n"
    "Zorvi est un ensemble de petits jeux auxquels vous pouvez jouer hors ligne. Nous l'avons "
    "conçu pour que vous jouiez et vous détendiez, pas pour vous observer. Voici, en termes "
    "simples, ce qu'il advient de vos informations.\n\n"
    "Nous ne collectons rien. L'application ne vous demande jamais votre nom, votre adresse "
    "e-mail, votre position, vos contacts ni aucune autre information personnelle, et il n'y a "
    "aucun compte à créer.\n\n"
    "Nous n'envoyons rien. Les jeux fonctionnent sans connexion Internet, et l'application "
    "n'envoie aucune donnée, ni à nous ni à qui que ce soit.\n\n"
    "Pas de publicité, pas de statistiques. Aucune régie publicitaire, aucun outil de suivi et "
    "aucun service d'analyse n'est intégré à l'application\u00A0: personne ne dresse votre "
    "profil à partir de votre façon de jouer.\n\n"
    "Vos données restent sur votre appareil. Votre progression dans les jeux, votre or et "
    "vos réglages (musique, son et langue) sont enregistrés uniquement sur cet appareil et ne "
    "sont copiés nulle part ailleurs. Si vous désinstallez l'application, ils sont supprimés "
    "avec elle.\n\n"
    "Comme l'application ne recueille aucune information, elle n'en recueille pas non plus "
    "auprès des enfants.\n\n"
    "Si cette politique change un jour, le nouveau texte vous parviendra avec une mise à jour "
    "de l'application.\n\n"
    "Une question\u00A0? Écrivez-nous à l'adresse ci-dessous, nous serons heureux de vous "
    "aider.\n"
    "privacy@zorvi.app";

constexpr std::string_view kJapanese =
    "プライバシーポリシー\n\n"
    "Zorviは、オフラインで遊べる小さなゲームを集めたアプリです。このアプリは、皆さまに気軽に"
    "楽しんでいただくために作ったもので、皆さまを観察するためのものではありません。ここでは、"
    "情報の取り扱いについて分かりやすくご説明します。\n\n"
    "情報は一切収集しません。お名前、メールアドレス、位置情報、連絡先など、個人に関する情報を"
    "お尋ねすることはありません。登録が必要なアカウントもありません。\n\n"
    "データは一切送信しません。ゲームはインターネットに接続しなくても遊べます。本アプリが、"
    "私たちやほかの誰かにデータを送ることはありません。\n\n"
    "広告も分析ツールもありません。広告ネットワーク、トラッキングツール、アクセス解析サービスは"
    "一切組み込まれていないため、遊び方をもとにプロフィールが作られることはありません。\n\n"
    "ゲームの記録はお使いの端末の中だけに保存されます。ゲームの進行状況、ゴールド、そして音楽・"
    "効果音・言語などの設定は、この端末にのみ保存され、ほかの場所にコピーされることはありません。"
    "アプリをアンインストールすると、これらのデータも一緒に削除されます。\n\n"
    "本アプリは情報を一切収集しないため、お子さまの情報を収集することもありません。\n\n"
    "このポリシーを変更する場合は、新しい内容をアプリのアップデートでお届けします。\n\n"
    "ご不明な点がありましたら、下記のアドレスまでお気軽にご連絡ください。\n"
    "privacy@zorvi.app";

constexpr std::string_view kKorean =
    "개인정보 처리방침\n\n"
    "Zorvi는 인터넷 연결 없이 즐길 수 있는 작은 게임 모음입니다. 저희는 여러분이 편하게 즐기실 "
    "수 있도록 이 앱을 만들었으며, 여러분을 지켜보려고 만든 것이 아닙니다. 여러분의 정보가 "
    "어떻게 다뤄지는지 쉽게 설명해 드리겠습니다.\n\n"
    "저희는 아무 정보도 수집하지 않습니다. 이 앱은 이름, 이메일 주소, 위치, 연락처 등 어떤 "
    "개인정보도 요청하지 않으며, 가입해야 하는 계정도 없습니다.\n\n"
    "저희는 아무것도 전송하지 않습니다. 게임은 인터넷 연결 없이도 작동하며, 이 앱은 저희에게도, "
    "다른 누구에게도 데이터를 보내지 않습니다.\n\n"
    "광고도, 분석 도구도 없습니다. 이 앱에는 광고 네트워크, 추적 도구, 분석 서비스가 전혀 "
    "들어 있지 않으므로, 누구도 여러분이 게임하는 방식을 바탕으로 프로필을 만들 수 없습니다.\n\n"
    "진행 상황은 여러분의 기기에만 저장됩니다. 게임 진행 상황, 골드, 그리고 음악·효과음·언어 "
    "같은 설정은 이 기기에만 저장되며, 다른 곳으로 복사되지 않습니다. 앱을 삭제하면 이 데이터도 "
    "함께 삭제됩니다.\n\n"
    "이 앱은 어떤 정보도 수집하지 않으므로, 어린이의 정보 역시 수집하지 않습니다.\n\n"
    "이 방침이 바뀌는 경우, 새로운 내용은 앱 업데이트와 함께 알려 드립니다.\n\n"
    "궁금한 점이 있으시면 언제든지 아래 주소로 이메일을 보내 주세요. 기꺼이 도와드리겠습니다.\n"
    "privacy@zorvi.app";

struct Translation {
    std::string_view region;
    std::string_view text;
};

// The UK reads the US English. English comes first: every region not listed falls back to it.
constexpr std::array<Translation, 6> kTranslations = {{
    {"US", kEnglish},
    {"UK", kEnglish},
    {"CN", kChinese},
    {"FR", kFrench},
    {"JP", kJapanese},
    {"KR", kKorean},
}};

}  // namespace

const std::string& PrivacyText(const std::string& region) {
    // Built on first use, so a caller during start-up never meets an unbuilt string; the label
    // wants a std::string, and the UK's copy of the English costs next to nothing.
    static const std::array<std::string, kTranslations.size()> texts = [] {
        std::array<std::string, kTranslations.size()> built;
        for (std::size_t i = 0; i < kTranslations.size(); ++i) built[i] = kTranslations[i].text;
        return built;
    }();
    for (std::size_t i = 0; i < kTranslations.size(); ++i) {
        if (kTranslations[i].region == region) return texts[i];
    }
    return texts[0];
}

}  // namespace Zorvi
