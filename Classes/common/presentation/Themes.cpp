#include "common/Presentation.h"
#include "common/QHBgLayer.h"
#include "common/mgr/ZBParticleFactory.h"
#include "common/sprites/WeatherSprites.h"
#include "data/GameDataService.h"
#include "platform/ZPPlugin.h"

namespace {

constexpr char kBaseFolder[] = "ipad";
constexpr char kDefaultBackground[] = "bg/bg0.jpg";
const std::map<int, std::string> kThemeFolders = {
    {kThemeGreen, "ipad_green"}, {kThemeRed, "ipad_red"}, {kThemeBlue, "ipad_blue"}};

std::string existingOr(const std::string& path, const char* fallback) { return Files::exists(path) ? path : fallback; }

}  // namespace

void Presentation::SetResourcePath() {
    std::vector<std::string> folders;
    if (kThemeFolders.contains(getGameThemeType())) folders.push_back(kThemeFolders.at(getGameThemeType()));
    folders.push_back(kBaseFolder);
    Files::setSearchPaths(std::move(folders));
}

GameThemeType Presentation::getGameThemeType() {
    return static_cast<GameThemeType>(GameDataService::getGameInstance()->getGameThemeType());
}

void Presentation::setGameThemeType(int theme) {
    GameDataService::getGameInstance()->setGameThemeType(theme);
    SetResourcePath();
    Notifications::post("NOTICE_UPDATE_GAME_THEME");
}

std::string Presentation::getGameThemeResPath(const std::string& resolvedPath) {
    for (const std::string_view prefix : {"ipad/", "ipad_green/", "ipad_red/", "ipad_blue/"}) {
        const size_t found = resolvedPath.find(prefix);
        if (found != std::string::npos) return resolvedPath.substr(found + prefix.size());
    }
    return resolvedPath;
}

std::string Presentation::getCurBgPath() {
    return getBgPathById(GameDataService::getGameInstance()->getCurrentGameBg());
}

std::string Presentation::getBgPathById(int id) {
    return existingOr(fmt::format("bg/bg{}.jpg", id), kDefaultBackground);
}

std::string Presentation::getBgPreviewPath(int id) {
    return existingOr(fmt::format("shopBg/s{}.png", id), "shopBg/s0.png");
}

std::string Presentation::getUIBgName() { return kDefaultBackground; }

std::string Presentation::getLoadingBgName() {
    constexpr int kLoadingBackground = 1;
    GameDataService::getGameInstance()->setCurrentUIBg(kLoadingBackground);
    return fmt::format("UI/loading/bgnew{}.JPG", kLoadingBackground);
}

void Presentation::RefreshBg(QHBgLayer* layer) {
    if (layer) layer->setBackground(getCurBgPath());
    RemoveBgAnims();
}

void Presentation::RemoveBgAnims() {
    for (Node* node : std::exchange(sBgAnims, {})) node->run(sequence(fadeOut(0.01f), removeSelf()));
}

ParticleSystem* Presentation::createParticle(const std::string& plist) {
    return ZBParticleFactory::getInstance()->getOnePartycle(plist);
}

ParticleSystem* Presentation::CreateUIBgAnimtion(QHBgLayer* layer) {
    auto* snow = createParticle("particles/xue.plist");
    if (!snow) return nullptr;
    snow->setDuration(ParticleSystem::kEndless);
    snow->setBlend(Blend::Normal);
    return layer->add(snow, {.at = winSize().point(0.5f, 1.2f), .name = "trailPS"});
}

RainSprite* Presentation::CreateRain(int kind, float angle) {
    auto* rain = RainSprite::create(fmt::format("bgAnim/0/rain_{}.png", kind), angle);
    const int slowest = 400 + 400 * kind;
    if (rain && kind >= 1 && kind <= 3) rain->setSpeed(randomInt(slowest, slowest + 200));
    return rain;
}

PointLightSprite* Presentation::CreatePointLight() {
    return PointLightSprite::create("bgAnim/0/dian.png", randomInt(-20, 20));
}

float Presentation::calculateFillScaleTimes(Size size) { return QHBgLayer::calculateFillScaleTimes(size); }

std::vector<std::string> Presentation::getAllFileNameByPath(const std::string& folder,
                                                            const std::vector<std::string>& extensions) {
    std::vector<std::string> searched = Files::searchPaths();
    searched.emplace_back();  // the package root is always searched last

    std::vector<std::string> names;
    for (std::string base : searched) {
        if (base.starts_with("assets/")) base.erase(0, base.find('/') + 1);
        if (!base.empty() && !base.ends_with('/')) base += '/';
        for (const auto& name : ZPPlugin::fetchAssetsFileList(base + folder)) {
            const auto endsName = [&](const std::string& extension) {
                return !extension.empty() && extension.size() < name.size() && name.ends_with(extension);
            };
            if (std::ranges::any_of(extensions, endsName)) names.push_back(name);
        }
    }
    return names;
}

void Presentation::PreloadResources() {
    for (const char* folder : {"plexory", "finish", "merge"}) {
        for (const auto& picture : getAllFileNameByPath(folder, {".png"})) TextureCache::preload(picture);
    }
    for (const auto& sound : getAllFileNameByPath("sound", {".mp3", ".wav"})) Audio::preload(sound);
}
