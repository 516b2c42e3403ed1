"""The simulated players of the match and of the collection contest. Lower ids are keener."""
from kit import table

NAMES = """
    Aiko Alba Amara Anders Anika Arjun Astrid Bao Beatriz Benny Bruno Camille Carlos Chen Chiara Dalia Dario Dmitri Eero Elif Emeka Emma Esra
    Farah Felix Fern Freya Gabi Goran Greta Hana Haruto Hugo Ida Imani Ines Ivan Jada Jiho Jonas Juno Kai Kamal Kira Lars Leila Lina Luca Malik
    Marta Mateo Mei Milo Mina Nadia Nico Noor Olga Omar Oskar Paloma Petra Priya Quinn Rafa Ravi Rosa Sakura Sami Sana Sofia Sven Tariq Tess Theo
    Uma Valeria Vera Wen Willa Yara Yuki Yusuf Zara Zoe
    BambooBee BlueLotus CalmRiver DragonTea EastWind FoxTail GreenJade HappyKoi LuckyEight MapleLeaf MoonCake MossyRock NightOwl OldPine
    PaperKite PlumPetal QuietPond RedLantern RiceBall SilkRoad SlowSnail SnowCrane StarAnise SunnyPanda TeaLeaf TileTamer TinyTiger WarmMiso
    WestWind WildOrchid
""".split()


def robots(count, *, start, gain, minutes, cap=None):
    """Each range runs from the keenest robot to the idlest; keenness falls off quickly, so the top ten are within reach."""
    for number in range(count):
        keenness = (1 - number / (count - 1)) ** 2.5

        def between(keenest, idlest):
            return idlest + (keenest - idlest) * keenness

        robot = {"id": number + 1, "start_min": round(between(*start) / 2), "start_max": round(between(*start)),
                 "time_cd": round(between(*minutes)) + number % 7, "if_play": round(between(0.8, 0.25), 2),
                 "score_min": round(between(*gain) / 2), "score_max": round(between(*gain))}
        yield robot | ({"cap": round(between(*cap))} if cap else {})


table("robotname.txt", {number: {"name": name} for number, name in enumerate(NAMES, 1)})
table("robotrank.txt", list(robots(99, start=(600, 30), gain=(450, 90), minutes=(240, 720))))
for number, keenest_total in enumerate((110, 150, 180, 210, 240, 280), 1):
    table(f"collect_act_rank_{number}.txt",
          list(robots(49, start=(keenest_total / 8, 2), gain=(keenest_total / 10, 4), minutes=(60, 200), cap=(keenest_total, 12))))
