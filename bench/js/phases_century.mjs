// SPDX-License-Identifier: MIT
// A century of phases (2000-2100, 4,947 of them) in Node: the lunari
// package's phases() beside Astronomy Engine's SearchMoonQuarter and
// NextMoonQuarter, in the same process, alternately, each run timed alone;
// prints every run's times and the ratio of the medians. The first run of
// each (the code not yet optimised by the engine) is shown apart.
// Usage: node phases_century.mjs PACKAGE-FOLDER ASTRONOMY-ENGINE-FOLDER [RUNS]
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';
import { createRequire } from 'node:module';

const [packageDir, engineDir, runsText = '15'] = process.argv.slice(2);
const lunari = await import(pathToFileURL(join(packageDir, 'index.js')));
const Astronomy = createRequire(import.meta.url)(engineDir);

const start = new Date('2000-01-01T00:00:00Z');
const end = new Date('2100-01-01T00:00:00Z');

function engine() {
  const out = [];
  for (let q = Astronomy.SearchMoonQuarter(start); q.time.date < end;
    q = Astronomy.NextMoonQuarter(q)) {
    out.push(q);
  }
  return out.length;
}

const ours = () => lunari.phases(start, end).length;

function timed(f) {
  const t0 = performance.now();
  const n = f();
  return [performance.now() - t0, n];
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const rows = [];
for (let run = 0; run < Number(runsText); ++run) {
  const [a, na] = timed(engine);
  const [b, nb] = timed(ours);
  if (na !== nb) throw new Error(`${na} phases against ${nb}`);
  rows.push([a, b]);
  console.log(`run ${run}: Astronomy Engine ${a.toFixed(1)} ms, lunari ${b.toFixed(1)} ms ` +
    `(${na} phases): ${(a / b).toFixed(1)}x`);
}
const [first, ...rest] = rows;
const ae = median(rest.map((r) => r[0]));
const lu = median(rest.map((r) => r[1]));
console.log(`first run: Astronomy Engine ${first[0].toFixed(1)} ms, lunari ` +
  `${first[1].toFixed(1)} ms: ${(first[0] / first[1]).toFixed(1)}x`);
console.log(`median of the others: Astronomy Engine ${ae.toFixed(1)} ms, lunari ` +
  `${lu.toFixed(1)} ms: ${(ae / lu).toFixed(1)}x`);
