// The page's web server against what a browser, or anyone on the network, may
// send it: it serves the regular files inside its folder and nothing else,
// answers each bad request on its own and goes on serving, and compresses
// without making a request wait. Usage: node web_server_test.mjs SCRATCH
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve } from '../../scripts/web-server.mjs';

const scratch = path.resolve(process.argv[2] || fs.mkdtempSync('/tmp/ravel-web-server-'));
fs.rmSync(scratch, { recursive: true, force: true });
const www = path.join(scratch, 'www');
fs.mkdirSync(path.join(www, 'sub'), { recursive: true });
fs.mkdirSync(path.join(scratch, 'outside'));
fs.writeFileSync(path.join(www, 'index.html'), '<p>the page</p>');
fs.writeFileSync(path.join(scratch, 'secret.txt'), 'secret');
fs.writeFileSync(path.join(scratch, 'outside', 'secret.txt'), 'secret');
fs.symlinkSync('index.html', path.join(www, 'inner-link'));
fs.symlinkSync(path.join(scratch, 'secret.txt'), path.join(www, 'outer-link'));
fs.symlinkSync('../outside', path.join(www, 'outer-folder'));
execFileSync('mkfifo', [path.join(www, 'fifo')]);

// Bytes that compress by half, and take the compressor a while.
const bulk = (size) => Buffer.from(crypto.randomBytes(size / 2).toString('hex'));

const server = await serve(www, { port: 0 });
const port = server.address().port;

function request(target, { method = 'GET', encoding = '' } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: target, method,
                               headers: encoding ? { 'Accept-Encoding': encoding } : {} }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => {
        let body = Buffer.concat(chunks);
        const used = res.headers['content-encoding'];
        if (used === 'br') body = zlib.brotliDecompressSync(body);
        if (used === 'gzip') body = zlib.gunzipSync(body);
        resolve({ status: res.statusCode, used, headers: res.headers, body });
      });
    });
    req.on('error', reject);
    req.setTimeout(20000, () => req.destroy(new Error(`${target}: no answer`)));
    req.end();
  });
}

try {
  // What is served and what is not; each bad request is answered and the next one served.
  const cases = [
    ['/', 200, '<p>the page</p>'],
    ['/index.html', 200, '<p>the page</p>'],
    ['/inner-link', 200, '<p>the page</p>'],  // a link that stays inside
    ['/outer-link', 404],
    ['/outer-folder/secret.txt', 404],
    ['/../secret.txt', 404],
    ['/%2e%2e/secret.txt', 404],
    ['/sub', 404],
    ['/sub/', 404],
    ['/fifo', 404],  // never waited on
    ['/%00', 400],
    ['/index.html%00.png', 400],
    ['/%E0%A4%A', 400],
    ['/nothing-here', 404],
  ];
  for (const [target, status, body] of cases) {
    const got = await request(target);
    assert.equal(got.status, status, target);
    if (body !== undefined) assert.equal(got.body.toString(), body, target);
    assert.equal((await request('/')).status, 200, `after ${target}`);
  }
  assert.equal((await request('/', { method: 'POST' })).status, 404);
  const head = await request('/index.html', { method: 'HEAD' });
  assert.equal(head.status, 200);
  assert.equal(head.headers['content-length'], String('<p>the page</p>'.length));
  assert.equal(head.body.length, 0);

  // A file the server has not compressed yet is sent as it is at once, and
  // compressed from a later request on; a changed file is never sent stale.
  const late = path.join(www, 'late.wasm');
  const first = bulk(3 << 20);
  fs.writeFileSync(late, first);
  const plain = await request('/late.wasm', { encoding: 'gzip, br' });
  assert.equal(plain.status, 200);
  assert.equal(plain.used, undefined);
  assert.equal(plain.headers['content-type'], 'application/wasm');
  assert.ok(plain.body.equals(first));
  let packed;
  for (let tries = 0; tries < 600; ++tries) {
    packed = await request('/late.wasm', { encoding: 'gzip, br' });
    if (packed.used) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.equal(packed.used, 'br');
  assert.ok(packed.body.equals(first));
  assert.ok(Number(packed.headers['content-length']) < first.length);

  const second = bulk(1 << 20);
  fs.writeFileSync(late, second);
  const changed = await request('/late.wasm', { encoding: 'br' });
  assert.ok(changed.body.equals(second));
  console.log('web server: every case passed');
} finally {
  server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
}
