-- Sub-records of a load list kept by its detail screen: freight payments with
-- their components and instalments, toll vouchers, sanitary certificates,
-- the boxes of the weight files, lot-formation exports and the warehouse
-- return file with its staging rows and divergences.

-- Freight payments.
CREATE SEQUENCE IF NOT EXISTS kaldo_fis.sq_romaneio_pagamento_frete START 27000;
CREATE SEQUENCE IF NOT EXISTS kaldo_fis.sq_rom_componentes_pag_frete START 27000;
CREATE SEQUENCE IF NOT EXISTS kaldo_fis.sq_romaneio_pagamento_prazo START 27000;
CREATE SEQUENCE IF NOT EXISTS kaldo_fis.sq_romaneio_vale_pedagio START 27000;

CREATE TABLE IF NOT EXISTS kaldo_fis.romaneio_pagamento_frete (
  id_romaneio_pagamento_frete numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.romaneio_pagamento_frete
  ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric,
  ADD COLUMN IF NOT EXISTS id_responsavel_pagamento       numeric,
  ADD COLUMN IF NOT EXISTS tipo_pagamento                 numeric,
  ADD COLUMN IF NOT EXISTS valor_total_frete              numeric,
  ADD COLUMN IF NOT EXISTS cnpj_epef                      varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_banco                   numeric,
  ADD COLUMN IF NOT EXISTS agencia                        varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia                 varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                      varchar(100),
  ADD COLUMN IF NOT EXISTS valor_contrato                 numeric,
  ADD COLUMN IF NOT EXISTS valor_adiantamento             numeric,
  ADD COLUMN IF NOT EXISTS transporte_alto_desempenho     numeric,
  ADD COLUMN IF NOT EXISTS permite_antecipar_adiantamento numeric,
  ADD COLUMN IF NOT EXISTS antecipacao_parcela            varchar(1);
CREATE INDEX IF NOT EXISTS romaneio_pagamento_frete_rom ON kaldo_fis.romaneio_pagamento_frete (sequencial_romaneio);

CREATE TABLE IF NOT EXISTS kaldo_fis.rom_componentes_pag_frete (
  id_rom_componentes_pag_frete numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.rom_componentes_pag_frete
  ADD COLUMN IF NOT EXISTS id_romaneio_pagamento_frete numeric,
  ADD COLUMN IF NOT EXISTS tipo_componente             varchar(2),
  ADD COLUMN IF NOT EXISTS valor_componente            numeric,
  ADD COLUMN IF NOT EXISTS descricao                   varchar(100);

CREATE TABLE IF NOT EXISTS kaldo_fis.romaneio_pagamento_prazo (
  id_romaneio_pagamento_prazo numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.romaneio_pagamento_prazo
  ADD COLUMN IF NOT EXISTS id_romaneio_pagamento_frete numeric,
  ADD COLUMN IF NOT EXISTS data_vencimento             timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_parcela               numeric;

DO $$ BEGIN
  IF to_regclass('kaldo_fis.v_tipo_pagamento_frete') IS NULL THEN
    CREATE VIEW kaldo_fis.v_tipo_pagamento_frete AS
      SELECT * FROM (VALUES (0::numeric, 'Pagamento a Vista'::varchar), (1, 'Pagamento a Prazo'))
             AS t(codigo, descricao);
  END IF;
  IF to_regclass('kaldo_fis.v_tipo_componente_frete') IS NULL THEN
    CREATE VIEW kaldo_fis.v_tipo_componente_frete AS
      SELECT * FROM (VALUES ('01'::varchar, 'Vale Pedágio'::varchar),
                            ('02', 'Impostos, taxas e contribuições'),
                            ('03', 'Despesas (bancárias, meios de pagamento, outras)'),
                            ('99', 'Outros'))
             AS t(codigo, descricao);
  END IF;
  IF to_regclass('kaldo_fis.v_tipo_vale_pedagio') IS NULL THEN
    CREATE VIEW kaldo_fis.v_tipo_vale_pedagio AS
      SELECT * FROM (VALUES ('01'::varchar, 'TAG'::varchar), ('02', 'Cupom'), ('03', 'Cartão'))
             AS t(codigo, descricao);
  END IF;
  IF to_regclass('kaldo_fis.v_combinacao_veicular') IS NULL THEN
    CREATE VIEW kaldo_fis.v_combinacao_veicular AS
      SELECT * FROM (VALUES ('02'::varchar, 'Veículo Comercial 2 eixos'::varchar),
                            ('04', 'Veículo Comercial 3 eixos'), ('06', 'Veículo Comercial 4 eixos'),
                            ('07', 'Veículo Comercial 5 eixos'), ('08', 'Veículo Comercial 6 eixos'),
                            ('10', 'Veículo Comercial 7 eixos'), ('11', 'Veículo Comercial 8 eixos'),
                            ('12', 'Veículo Comercial 9 eixos'), ('13', 'Veículo Comercial 10 eixos'),
                            ('14', 'Veículo Comercial Acima de 10 eixos'))
             AS t(codigo, descricao);
  END IF;
END $$;

-- Toll vouchers.
CREATE TABLE IF NOT EXISTS kaldo_fis.romaneio_vale_pedagio (
  id_romaneio_vale_pedagio numeric PRIMARY KEY
);
ALTER TABLE kaldo_fis.romaneio_vale_pedagio
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric,
  ADD COLUMN IF NOT EXISTS fornecedor_cnpj     varchar(20),
  ADD COLUMN IF NOT EXISTS num_comprovante     varchar(20),
  ADD COLUMN IF NOT EXISTS responsavel_cnpj    varchar(20),
  ADD COLUMN IF NOT EXISTS valor               numeric,
  ADD COLUMN IF NOT EXISTS tipo                varchar(2),
  ADD COLUMN IF NOT EXISTS combinacao_veicular varchar(2);

-- Sanitary certificates.
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_romaneio_certificado START 27000;
CREATE TABLE IF NOT EXISTS kaldo_ven.romaneio_certificado (
  id_romaneio_certificado numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.romaneio_certificado
  ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric,
  ADD COLUMN IF NOT EXISTS certificado_sanitario_nacional varchar(30);

-- Boxes of an order item: a weighed box of the weight files or a line of a
-- warehouse return file (importado_remessa 1).
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_item_pedido_lote START 27000;
ALTER TABLE kaldo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS id_item_pedido_lote      numeric,
  ADD COLUMN IF NOT EXISTS id_lote                  varchar(60),
  ADD COLUMN IF NOT EXISTS peso                     numeric,
  ADD COLUMN IF NOT EXISTS numero_caixa             varchar(20),
  ADD COLUMN IF NOT EXISTS data_producao            timestamp(0),
  ADD COLUMN IF NOT EXISTS quantidade               numeric,
  ADD COLUMN IF NOT EXISTS data_movimentacao        timestamp(0),
  ADD COLUMN IF NOT EXISTS peso_embalagem           numeric,
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric,
  ADD COLUMN IF NOT EXISTS importado_remessa        numeric;
-- Rows written by their id_item_pedido_lote still need the older key.
ALTER TABLE kaldo_ven.item_pedido_lote
  ALTER COLUMN sequencial_item_pedido_lote SET DEFAULT nextval('kaldo_ven.sq_item_pedido_lote');
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON kaldo_ven.item_pedido_lote (sequencial_item_pedido);

ALTER TABLE kaldo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS quantidade            numeric,
  ADD COLUMN IF NOT EXISTS quantidade_expedido   numeric,
  ADD COLUMN IF NOT EXISTS quantidade_peso       numeric,
  ADD COLUMN IF NOT EXISTS quantidade_peso_bruto numeric,
  ADD COLUMN IF NOT EXISTS expedido              numeric,
  ADD COLUMN IF NOT EXISTS modo_embarque         varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida   varchar(1);
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS expedido     numeric,
  ADD COLUMN IF NOT EXISTS observacao   varchar(400);
ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto varchar(20),
  ADD COLUMN IF NOT EXISTS id_embalagem   numeric;

-- Packaging of a product, with its own weight.
CREATE TABLE IF NOT EXISTS kaldo_ven.embalagem (
  id_embalagem numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.embalagem
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS peso      numeric;

-- Lot-formation exports: the part of an authorised lot-formation NF-e that an
-- order item exports.
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_item_pedido_expedir START 27000;
CREATE TABLE IF NOT EXISTS kaldo_ven.item_pedido_exportacao (
  sequencial_item_pedido numeric
);
ALTER TABLE kaldo_ven.item_pedido_exportacao
  ADD COLUMN IF NOT EXISTS id_item_pedido_exportacao numeric,
  ADD COLUMN IF NOT EXISTS codigo_material           numeric,
  ADD COLUMN IF NOT EXISTS quantidade_exportada      numeric,
  ADD COLUMN IF NOT EXISTS numero_re                 varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida     numeric;
ALTER TABLE kaldo_ven.categoria_pedido ADD COLUMN IF NOT EXISTS venda_exportacao_lote numeric;
ALTER TABLE kaldo_mat.natureza_operacao ADD COLUMN IF NOT EXISTS remessa_formacao_lote numeric;
ALTER TABLE kaldo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS numero_documento numeric,
  ADD COLUMN IF NOT EXISTS nome_dest        varchar(100),
  ADD COLUMN IF NOT EXISTS data_emissao     timestamp(0),
  ADD COLUMN IF NOT EXISTS especie          varchar(10),
  ADD COLUMN IF NOT EXISTS serie            varchar(5);
CREATE TABLE IF NOT EXISTS kaldo_nfe.item_nota (
  id_item_nota numeric PRIMARY KEY
);
ALTER TABLE kaldo_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_nota_fiscal  numeric,
  ADD COLUMN IF NOT EXISTS codigo_material numeric,
  ADD COLUMN IF NOT EXISTS cfop            numeric,
  ADD COLUMN IF NOT EXISTS quantidade      numeric,
  ADD COLUMN IF NOT EXISTS unidade_medida  varchar(6);
CREATE TABLE IF NOT EXISTS kaldo_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.boletim_ocorrencia_dev ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;

-- Export warehouses and the fixed-width layouts of their return files.
CREATE TABLE IF NOT EXISTS kaldo_ven.layout_imp_registro (
  id_layout_imp_registro numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.layout_imp_registro
  ADD COLUMN IF NOT EXISTS id_layout_integracao numeric,
  ADD COLUMN IF NOT EXISTS descricao            varchar(60);
CREATE TABLE IF NOT EXISTS kaldo_ven.layout_imp_campo (
  id_layout_imp_campo numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.layout_imp_campo
  ADD COLUMN IF NOT EXISTS id_layout_imp_registro numeric,
  ADD COLUMN IF NOT EXISTS nome                   varchar(30),
  ADD COLUMN IF NOT EXISTS posicao_inicial        numeric,
  ADD COLUMN IF NOT EXISTS tamanho                numeric;
CREATE TABLE IF NOT EXISTS kaldo_ven.armazem_exportacao (
  id_armazem_exportacao numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.armazem_exportacao
  ADD COLUMN IF NOT EXISTS descricao                    varchar(60),
  ADD COLUMN IF NOT EXISTS id_entidade                  numeric,
  ADD COLUMN IF NOT EXISTS id_layout_integracao_ret_fat numeric;

ALTER TABLE kaldo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS nota_entrada      numeric,
  ADD COLUMN IF NOT EXISTS data_emissao      timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric;

ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_armazem_exportacao   numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS arquivo_importado       bytea;
-- The return file is kept as it was read: bytes, never text in some codec.
DO $$ BEGIN
  IF (SELECT data_type FROM information_schema.columns
       WHERE table_schema = 'kaldo_ven' AND table_name = 'romaneio' AND column_name = 'arquivo_importado') = 'text' THEN
    ALTER TABLE kaldo_ven.romaneio
      ALTER COLUMN arquivo_importado TYPE bytea USING convert_to(arquivo_importado, 'UTF8');
  END IF;
END $$;

CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_romaneio_divergencia START 27000;
CREATE TABLE IF NOT EXISTS kaldo_ven.romaneio_divergencia (
  id_romaneio_divergencia numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.romaneio_divergencia
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric,
  ADD COLUMN IF NOT EXISTS tipo                varchar(1),
  ADD COLUMN IF NOT EXISTS linha               numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido   numeric,
  ADD COLUMN IF NOT EXISTS codigo_produto      varchar(20),
  ADD COLUMN IF NOT EXISTS descricao           varchar(400);

-- The staged lines of a return file. Each session sees only its own rows (no
-- other session ever sees rows it has not committed) and the commit of the
-- import deletes them, so they live exactly as long as its transaction.
CREATE TABLE IF NOT EXISTS kaldo_ven.temp_remessa_armazenagem (
  codigo_produto    varchar(20),
  quantidade        numeric,
  unidade           varchar(10),
  peso              numeric,
  codigo_barras     varchar(60),
  carga             varchar(30),
  sequencial_pedido numeric,
  linha_entrega     varchar(30)
);
CREATE OR REPLACE FUNCTION kaldo_ven.temp_remessa_armazenagem_fim() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kaldo_ven.temp_remessa_armazenagem t WHERE t.ctid = NEW.ctid;
  RETURN NULL;
END $$;
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_trigger WHERE tgname = 'temp_remessa_armazenagem_fim') THEN
    CREATE CONSTRAINT TRIGGER temp_remessa_armazenagem_fim
      AFTER INSERT ON kaldo_ven.temp_remessa_armazenagem DEFERRABLE INITIALLY DEFERRED
      FOR EACH ROW EXECUTE FUNCTION kaldo_ven.temp_remessa_armazenagem_fim();
  END IF;
END $$;

-- Names shown beside the codes of a freight payment.
ALTER TABLE kaldo_ven.entidade
  ADD COLUMN IF NOT EXISTS nome     varchar(100),
  ADD COLUMN IF NOT EXISTS fantasia varchar(100);
ALTER TABLE kaldo_fin.banco ADD COLUMN IF NOT EXISTS nome varchar(60);

-- A payment's components and instalments go before the payment itself.
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'rom_componentes_pag_frete_pag') THEN
    ALTER TABLE kaldo_fis.rom_componentes_pag_frete ADD CONSTRAINT rom_componentes_pag_frete_pag
      FOREIGN KEY (id_romaneio_pagamento_frete) REFERENCES kaldo_fis.romaneio_pagamento_frete;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'romaneio_pagamento_prazo_pag') THEN
    ALTER TABLE kaldo_fis.romaneio_pagamento_prazo ADD CONSTRAINT romaneio_pagamento_prazo_pag
      FOREIGN KEY (id_romaneio_pagamento_frete) REFERENCES kaldo_fis.romaneio_pagamento_frete;
  END IF;
END $$;

ALTER TABLE kaldo_fin.cliente ADD COLUMN IF NOT EXISTS nome_fantazia varchar(100);

-- The net weight a truck-scale weighing gives a load list's item.
ALTER TABLE kaldo_pec.pesagem ADD COLUMN IF NOT EXISTS peso_liquido numeric;

