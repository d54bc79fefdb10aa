# Draws rooms.svg beside it: three rooms, each drawn about the stage's top left corner.
import math
OUT = __file__.replace('draw-rooms.py', 'rooms.svg')

PATHS = {
    'library': [(100, 680, .56), (400, 680, .56), (400, 520, .47), (720, 520, .47), (720, 420, .41), (880, 420, .41)],
    'gallery': [(110, 430, .42), (330, 430, .42), (330, 600, .51), (640, 600, .51), (640, 470, .45), (480, 470, .45), (480, 390, .40), (870, 390, .40)],
    'ballroom': [(100, 470, .44), (330, 470, .44), (330, 560, .49), (130, 560, .49), (130, 690, .56), (440, 690, .56), (860, 690, .56)],
}
MOOD = {
    'library': dict(wallTop='#3f5a4a', wallBottom='#5d7f62', wood='#7a4a2e', woodDark='#5a3320', floorA='#9a6a44', floorB='#7f5536', rug='#b8423f', rugEdge='#ffc857', light='#ffe9a8'),
    'gallery': dict(wallTop='#e9dcc8', wallBottom='#f6ecdc', wood='#8a5bb8', woodDark='#5b3d82', floorA='#c9b79a', floorB='#b09a7c', rug='#5b8fd9', rugEdge='#fff6ec', light='#fff3c4'),
    'ballroom': dict(wallTop='#52214f', wallBottom='#8a3a78', wood='#c98a3e', woodDark='#7a4a1e', floorA='#e8c98a', floorB='#d4ae6a', rug='#e8436f', rugEdge='#ffc857', light='#ffe9a8'),
}
HORIZON = 360

def floor(m):
    s = []
    s.append(f'<rect x="-2" y="{HORIZON}" width="1028" height="410" fill="{m["floorA"]}"/>')
    # boards converging to a far point
    vx = 512
    for i in range(-10, 11):
        xb = vx + i * 120
        xt = vx + i * 52
        s.append(f'<path d="M{xt} {HORIZON} L{xb} 770" stroke="{m["floorB"]}" stroke-width="3" fill="none"/>')
    for k, y in enumerate([392, 432, 484, 548, 626, 720]):
        s.append(f'<path d="M-2 {y} H1026" stroke="{m["floorB"]}" stroke-width="{2 + k*0.6:.1f}" fill="none" opacity="0.7"/>')
    s.append(f'<rect x="-2" y="{HORIZON}" width="1028" height="410" fill="url(#floorShade)"/>')
    return s

def carpet(points, m):
    s = []
    def seg(width, color, extra=''):
        out = []
        for (x0, y0, c0), (x1, y1, c1) in zip(points, points[1:]):
            w = width * (c0 + c1) / 2
            out.append(f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{color}" stroke-width="{w:.0f}" stroke-linecap="round" fill="none"{extra}/>')
        return out
    s += seg(150, '#00000033' if False else '#3a1d3f', ' opacity="0.25"')
    s += seg(132, m['rugEdge'])
    s += seg(112, m['rug'])
    s += seg(78, m['rug'], ' opacity="0"')
    # dashes down the middle
    for (x0, y0, c0), (x1, y1, c1) in zip(points, points[1:]):
        s.append(f'<path d="M{x0} {y0} L{x1} {y1}" stroke="{m["rugEdge"]}" stroke-width="{5*(c0+c1)/2:.1f}" stroke-dasharray="14 18" stroke-linecap="round" fill="none" opacity="0.55"/>')
    # footprints at the start
    x, y, c = points[0]
    s.append(f'<ellipse cx="{x}" cy="{y}" rx="{80*c:.0f}" ry="{26*c:.0f}" fill="{m["rugEdge"]}" opacity="0.5"/>')
    return s

def window(x, y, w, h, sky='#3a2a84'):
    return [f'<rect x="{x-8}" y="{y-8}" width="{w+16}" height="{h+16}" rx="10" fill="#fff0e4"/>',
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="url(#night)"/>',
            f'<circle cx="{x+w*0.7}" cy="{y+h*0.3}" r="{w*0.12}" fill="#fff6ec" opacity="0.9"/>',
            f'<path d="M{x+w/2} {y} V{y+h} M{x} {y+h/2} H{x+w}" stroke="#fff0e4" stroke-width="6" fill="none"/>']

def door(x, top, bottom, m, width=110):
    s = [f'<rect x="{x-width/2-10}" y="{top-12}" width="{width+20}" height="{bottom-top+12}" rx="8" fill="{m["woodDark"]}"/>',
         f'<rect x="{x-width/2}" y="{top}" width="{width}" height="{bottom-top}" rx="4" fill="#2a1230"/>',
         f'<path d="M{x-width/2} {top} h{width*0.62} l{width*0.18} {bottom-top} h{-width*0.8}Z" fill="{m["light"]}" opacity="0.85"/>',
         f'<rect x="{x-width/2}" y="{top}" width="{width*0.62}" height="{bottom-top}" fill="{m["wood"]}"/>',
         f'<rect x="{x-width/2+10}" y="{top+14}" width="{width*0.62-20}" height="{(bottom-top)*0.38}" rx="4" fill="{m["woodDark"]}" opacity="0.45"/>',
         f'<rect x="{x-width/2+10}" y="{top+(bottom-top)*0.5}" width="{width*0.62-20}" height="{(bottom-top)*0.42}" rx="4" fill="{m["woodDark"]}" opacity="0.45"/>',
         f'<circle cx="{x-width/2+width*0.62-10}" cy="{(top+bottom)/2}" r="5" fill="#ffc857"/>',
         f'<ellipse cx="{x+8}" cy="{bottom+30}" rx="{width*0.9}" ry="26" fill="{m["light"]}" opacity="0.35"/>']
    return s

def bookshelf(x, y, w, h, m, seed):
    s = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{m["woodDark"]}"/>',
         f'<rect x="{x+8}" y="{y+8}" width="{w-16}" height="{h-16}" fill="#3a2418"/>']
    colors = ['#e8436f', '#2fa7a0', '#ffc857', '#5b8fd9', '#f08a4b', '#8a5bb8', '#fff6ec']
    shelves = 4
    sh = (h - 16) / shelves
    r = seed
    for k in range(shelves):
        sy = y + 8 + k * sh
        bx = x + 12
        while bx < x + w - 24:
            r = (r * 1103515245 + 12345) % 2**31
            bw = 10 + r % 12
            bh = sh - 10 - (r >> 8) % 14
            col = colors[(r >> 4) % len(colors)]
            s.append(f'<rect x="{bx}" y="{sy+sh-6-bh:.0f}" width="{bw}" height="{bh:.0f}" rx="2" fill="{col}"/>')
            bx += bw + 2
        s.append(f'<rect x="{x+6}" y="{sy+sh-6:.0f}" width="{w-12}" height="8" fill="{m["wood"]}"/>')
    return s

def lamp(x, y, m):
    return [f'<circle cx="{x}" cy="{y+60}" r="150" fill="url(#pool)"/>',
            f'<path d="M{x} 0 V{y}" stroke="#2a1230" stroke-width="3"/>',
            f'<path d="M{x-34} {y+34} Q{x} {y-10} {x+34} {y+34}Z" fill="{m["rugEdge"]}"/>',
            f'<ellipse cx="{x}" cy="{y+34}" rx="34" ry="8" fill="#fff6ec"/>']

def frame_art(x, y, w, h, colors):
    a, b, c = colors
    return [f'<rect x="{x-10}" y="{y-10}" width="{w+20}" height="{h+20}" rx="4" fill="#c98a3e"/>',
            f'<rect x="{x-4}" y="{y-4}" width="{w+8}" height="{h+8}" fill="#7a4a1e"/>',
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{a}"/>',
            f'<circle cx="{x+w*0.35}" cy="{y+h*0.45}" r="{min(w,h)*0.25}" fill="{b}"/>',
            f'<path d="M{x} {y+h} L{x+w*0.5} {y+h*0.55} L{x+w} {y+h}Z" fill="{c}"/>',
            f'<circle cx="{x+w/2}" cy="{y-40}" r="60" fill="url(#pool)"/>']

def plant(x, y, m, s=1):
    return [f'<ellipse cx="{x}" cy="{y}" rx="{40*s}" ry="{10*s}" fill="#2a1230" opacity="0.3"/>',
            f'<path d="M{x-30*s} {y-60*s} h{60*s} l{-8*s} {60*s} h{-44*s}Z" fill="#c9563c"/>',
            f'<path d="M{x} {y-60*s} C{x-70*s} {y-120*s} {x-50*s} {y-180*s} {x} {y-200*s} C{x+50*s} {y-180*s} {x+70*s} {y-120*s} {x} {y-60*s}Z" fill="#27857a"/>',
            f'<path d="M{x} {y-60*s} C{x-90*s} {y-90*s} {x-100*s} {y-140*s} {x-80*s} {y-160*s} C{x-40*s} {y-120*s} {x-20*s} {y-90*s} {x} {y-60*s}Z" fill="#1f6f66"/>',
            f'<path d="M{x} {y-60*s} C{x+90*s} {y-90*s} {x+100*s} {y-140*s} {x+80*s} {y-160*s} C{x+40*s} {y-120*s} {x+20*s} {y-90*s} {x} {y-60*s}Z" fill="#1f6f66"/>']

def room(name):
    m = MOOD[name]
    s = [f'<g id="{name}">',
         f'<rect x="-2" y="-2" width="1028" height="{HORIZON+4}" fill="url(#{name}Wall)"/>']
    if name == 'library':
        for i, x in enumerate([20, 200, 560, 740]):
            s += bookshelf(x, 70, 160, 280, m, 7 + i * 31)
        s += window(395, 90, 130, 170)
        s += door(880, 200, 368, m)
        s += [f'<rect x="-2" y="340" width="1028" height="24" fill="{m["woodDark"]}"/>']
        s += floor(m)
        # reading tables
        s += [f'<ellipse cx="250" cy="470" rx="90" ry="20" fill="#2a1230" opacity="0.25"/>',
              f'<rect x="170" y="420" width="160" height="18" rx="4" fill="{m["wood"]}"/>',
              f'<rect x="180" y="438" width="10" height="40" fill="{m["woodDark"]}"/>',
              f'<rect x="310" y="438" width="10" height="40" fill="{m["woodDark"]}"/>',
              f'<rect x="200" y="404" width="40" height="16" rx="2" fill="#5b8fd9"/>',
              f'<rect x="250" y="408" width="34" height="12" rx="2" fill="#e8436f"/>',
              f'<circle cx="300" cy="392" r="14" fill="url(#pool)"/>']
        s += lamp(250, 20, m) + lamp(650, 20, m)
    elif name == 'gallery':
        s += [f'<rect x="-2" y="300" width="1028" height="60" fill="#d9c7ad"/>']
        s += frame_art(60, 110, 120, 150, ('#5b8fd9', '#ffc857', '#2fa7a0'))
        s += frame_art(250, 90, 180, 120, ('#e8436f', '#fff6ec', '#8a5bb8'))
        s += frame_art(540, 100, 140, 160, ('#2fa7a0', '#f08a4b', '#52214f'))
        s += frame_art(740, 120, 100, 120, ('#ffc857', '#e8436f', '#5b8fd9'))
        s += door(870, 190, 360, m)
        s += door(110, 230, 360, m, 90)
        s += floor(m)
        s += [f'<ellipse cx="800" cy="560" rx="60" ry="16" fill="#2a1230" opacity="0.3"/>',
              f'<rect x="760" y="470" width="80" height="90" fill="#fff6ec"/>',
              f'<rect x="752" y="462" width="96" height="14" fill="#e9dcc8"/>',
              f'<path d="M800 462 C770 420 780 380 800 360 C820 380 830 420 800 462Z" fill="#8a5bb8"/>',
              f'<circle cx="800" cy="360" r="22" fill="#c9a0e8"/>']
        s += [f'<path d="M0 0 H1024" stroke="#fff3c4" stroke-width="16"/>']
    else:
        s += [f'<path d="M{x} 0 V330" stroke="#a04a8c" stroke-width="22" opacity="0.6"/>' for x in (60, 300, 720, 960)]
        s += window(120, 80, 120, 200) + window(420, 60, 180, 220) + window(780, 80, 120, 200)
        s += [f'<path d="M-2 40 Q 256 110 512 40 Q 768 110 1026 40" stroke="#ffc857" stroke-width="4" fill="none"/>']
        s += [f'<circle cx="{x}" cy="{62 + 18*math.sin(x/81.5*math.pi)**2:.0f}" r="7" fill="#fff3c4"/>' for x in range(40, 1024, 80)]
        s += [f'<rect x="-2" y="330" width="1028" height="30" fill="#3a1d3f"/>']
        s += floor(m)
        s += door(100, 300, 420, m, 80)
        s += [f'<ellipse cx="512" cy="520" rx="420" ry="120" fill="url(#pool)"/>']
        # chandelier glow
        s += [f'<circle cx="512" cy="120" r="180" fill="url(#pool)"/>',
              f'<path d="M512 0 V60" stroke="#ffc857" stroke-width="3"/>',
              f'<path d="M452 60 h120 l-20 36 h-80Z" fill="#ffc857"/>',
              f'<g fill="#fff3c4"><circle cx="462" cy="104" r="6"/><circle cx="492" cy="112" r="6"/><circle cx="532" cy="112" r="6"/><circle cx="562" cy="104" r="6"/></g>']
        # terrace arch at the path's end, on the right wall
        s += [f'<path d="M960 720 V520 q0 -60 60 -70 V720Z" fill="#2a1230"/>',
              f'<path d="M972 720 V526 q0 -46 52 -58 V720Z" fill="url(#night)"/>',
              f'<ellipse cx="930" cy="700" rx="80" ry="22" fill="#ffe9a8" opacity="0.3"/>']
    s += carpet(PATHS[name], m)
    s.append('</g>')
    return s

out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768">',
       '  <!-- The three rooms that the couple tiptoes through. Each carpet runs along its path\'s points. -->',
       '<defs>',
       '<linearGradient id="floorShade" x2="0" y2="1"><stop offset="0" stop-color="#2a1230" stop-opacity="0.35"/><stop offset="0.4" stop-color="#2a1230" stop-opacity="0"/><stop offset="1" stop-color="#2a1230" stop-opacity="0.25"/></linearGradient>',
       '<linearGradient id="night" x2="0" y2="1"><stop offset="0" stop-color="#2a1a64"/><stop offset="1" stop-color="#8a5bb8"/></linearGradient>',
       '<radialGradient id="pool"><stop offset="0" stop-color="#ffe9a8" stop-opacity="0.45"/><stop offset="1" stop-color="#ffe9a8" stop-opacity="0"/></radialGradient>']
for name, m in MOOD.items():
    out.append(f'<linearGradient id="{name}Wall" x2="0" y2="1"><stop offset="0" stop-color="{m["wallTop"]}"/><stop offset="1" stop-color="{m["wallBottom"]}"/></linearGradient>')
out.append('</defs>')
for name in MOOD:
    out += room(name)
out.append('</svg>')
open(OUT, 'w').write('\n'.join(out) + '\n')
print('written', OUT)
