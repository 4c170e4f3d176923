-- The load-list actions of the invoicing screen: the orders of a load list
-- with their arrival date and expedition mark.
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS data_chegada timestamp(0),
  ADD COLUMN IF NOT EXISTS expedido     numeric;

-- Load lists: the distribution mark, trip monitoring and the manifest.
ALTER TABLE kaldo_ven.romaneio
  ADD COLUMN IF NOT EXISTS distribuir           varchar(1),
  ADD COLUMN IF NOT EXISTS status_monitoramento varchar(1),
  ADD COLUMN IF NOT EXISTS id_mdfe              numeric;

-- Orders moved to another load list keep where they came from.
ALTER TABLE kaldo_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_anterior numeric,
  ADD COLUMN IF NOT EXISTS ordem_carregamento           numeric,
  ADD COLUMN IF NOT EXISTS valor_frete                  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido  numeric,
  ADD COLUMN IF NOT EXISTS codigo_representante         numeric;

-- The buyers' notes: headers written by the note-generation dialog.
ALTER TABLE kaldo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida                  numeric,
  ADD COLUMN IF NOT EXISTS especie                     varchar(5),
  ADD COLUMN IF NOT EXISTS serie                       varchar(5),
  ADD COLUMN IF NOT EXISTS data_emissao                timestamp(0),
  ADD COLUMN IF NOT EXISTS data_saida                  timestamp(0),
  ADD COLUMN IF NOT EXISTS total_produtos              numeric,
  ADD COLUMN IF NOT EXISTS valor_total                 numeric,
  ADD COLUMN IF NOT EXISTS quantidade_volumes          numeric,
  ADD COLUMN IF NOT EXISTS especie_volumes             varchar(30),
  ADD COLUMN IF NOT EXISTS marca                       varchar(30),
  ADD COLUMN IF NOT EXISTS peso_bruto                  numeric,
  ADD COLUMN IF NOT EXISTS peso_liquido                numeric,
  ADD COLUMN IF NOT EXISTS tipo_frete                  varchar(1),
  ADD COLUMN IF NOT EXISTS frete                       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric;

CREATE TABLE IF NOT EXISTS kaldo_ven.item_saida_produto (
  sequencial_item_saida_produto numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.item_saida_produto
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida      numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto         numeric,
  ADD COLUMN IF NOT EXISTS quantidade                 numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario             numeric,
  ADD COLUMN IF NOT EXISTS id_item_saida_produto      numeric,
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida        varchar(1),
  ADD COLUMN IF NOT EXISTS desconto                   numeric,
  ADD COLUMN IF NOT EXISTS peso                       numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta       numeric,
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao   numeric;
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_item_saida_produto START 900000;
CREATE SEQUENCE IF NOT EXISTS kaldo_mat.sq_nota_saida START 900000;

-- Carcass pieces of an order item, given to one note item at most.
ALTER TABLE kaldo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS distribuido           numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric,
  ADD COLUMN IF NOT EXISTS peso                  numeric,
  ADD COLUMN IF NOT EXISTS peso_embalagem        numeric;

ALTER TABLE kaldo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS desconto            numeric,
  ADD COLUMN IF NOT EXISTS quantidade_expedido numeric,
  ADD COLUMN IF NOT EXISTS quantidade_peso     numeric,
  ADD COLUMN IF NOT EXISTS quantidade_faturar  numeric,
  ADD COLUMN IF NOT EXISTS valor_unitario      numeric;

ALTER TABLE kaldo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto        numeric,
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(5),
  ADD COLUMN IF NOT EXISTS especie_volume        varchar(30),
  ADD COLUMN IF NOT EXISTS marca                 varchar(30),
  ADD COLUMN IF NOT EXISTS peso_bruto            numeric,
  ADD COLUMN IF NOT EXISTS romaneio_composicao   numeric;

-- Composite products (children per parent unit) and substitutes.
CREATE TABLE IF NOT EXISTS kaldo_ven.composicao (
  sequencial_produto       numeric NOT NULL,
  sequencial_produto_filho numeric NOT NULL,
  quantidade               numeric,
  PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);
CREATE TABLE IF NOT EXISTS kaldo_ven.grupo_produto (
  sequencial_produto  numeric NOT NULL,
  produto_substituido numeric NOT NULL,
  PRIMARY KEY (sequencial_produto, produto_substituido)
);

-- Prices of a price table (the reference price table of the configuration).
CREATE TABLE IF NOT EXISTS kaldo_ven.item_preco (
  sequencial_tabela_preco numeric NOT NULL,
  sequencial_produto      numeric NOT NULL,
  preco                   numeric,
  PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);

-- Customers of a representative, their registry attachments.
CREATE TABLE IF NOT EXISTS kaldo_fin.cliente_representante (
  codigo_cliente       numeric NOT NULL,
  codigo_representante numeric NOT NULL,
  PRIMARY KEY (codigo_cliente, codigo_representante)
);
CREATE TABLE IF NOT EXISTS kaldo_fin.anexo_cliente (
  id_anexo_cliente numeric PRIMARY KEY,
  codigo_cliente   numeric,
  observacao       varchar(400)
);
ALTER TABLE kaldo_ven.entidade
  ADD COLUMN IF NOT EXISTS codigo_entidade numeric,
  ADD COLUMN IF NOT EXISTS fantasia        varchar(100),
  ADD COLUMN IF NOT EXISTS nome            varchar(100),
  ADD COLUMN IF NOT EXISTS cpf_cnpj        varchar(20),
  ADD COLUMN IF NOT EXISTS uf              varchar(2);
ALTER TABLE kaldo_fin.representante
  ADD COLUMN IF NOT EXISTS razao_social  varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantasia varchar(100);

ALTER TABLE kaldo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS descricao                    varchar(60),
  ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal numeric,
  ADD COLUMN IF NOT EXISTS especie                      varchar(5),
  ADD COLUMN IF NOT EXISTS serie                        varchar(5);

ALTER TABLE kaldo_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_nfe                 numeric,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe  numeric,
  ADD COLUMN IF NOT EXISTS utiliza_ordem_carregamento  numeric,
  ADD COLUMN IF NOT EXISTS consulta_sintegra           numeric,
  ADD COLUMN IF NOT EXISTS consulta_sintegra_marchant  numeric,
  ADD COLUMN IF NOT EXISTS utiliza_frete_pedido        numeric,
  ADD COLUMN IF NOT EXISTS serie                       varchar(5),
  ADD COLUMN IF NOT EXISTS especie                     varchar(5),
  ADD COLUMN IF NOT EXISTS layout_integracao           varchar(1);

-- The orders as the note-generation dialog reads them.
CREATE OR REPLACE VIEW kaldo_ven.v_pedido AS
SELECT p.sequencial_pedido, p.numero_pedido, p.sequencial_romaneio, p.codigo_empresa, p.codigo_cliente,
       c.razao_social razao_social_cliente, p.codigo_representante, r.razao_social razao_social_representante,
       p.sequencial_categoria_pedido, p.ordem_carregamento, p.valor_frete, p.situacao
  FROM kaldo_ven.pedido p
  LEFT JOIN kaldo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  LEFT JOIN kaldo_fin.representante r ON r.codigo_representante = p.codigo_representante;
GRANT SELECT ON kaldo_ven.v_pedido TO kaldo_user;
ALTER TABLE kaldo_ven.item_grupo_icms ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric;

-- Carcass distribution among the agent's buyers: each buyer's distribution
-- carries its payment condition (and, by weight, its collection kind); its
-- lines the product, quantity, unit price and weight.
ALTER TABLE kaldo_ven.distribuicao_marchant
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca           numeric;
ALTER TABLE kaldo_ven.distribuicao_marchant_item
  ADD COLUMN IF NOT EXISTS valor_unitario numeric;
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_distribuicao_marchant START 900000;
CREATE SEQUENCE IF NOT EXISTS kaldo_ven.sq_distribuicao_marchant_item START 900000;
CREATE TABLE IF NOT EXISTS kaldo_ven.condicao_pagamento (
  sequencial_condicao_pagamento numeric PRIMARY KEY
);
ALTER TABLE kaldo_ven.condicao_pagamento
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento varchar(10),
  ADD COLUMN IF NOT EXISTS descricao                 varchar(60);
ALTER TABLE kaldo_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente numeric;
-- The payment conditions allowed for a customer situation.
CREATE TABLE IF NOT EXISTS kaldo_fin.condicao_situacao (
  sequencial_situacao_cliente   numeric NOT NULL,
  sequencial_condicao_pagamento numeric NOT NULL,
  PRIMARY KEY (sequencial_situacao_cliente, sequencial_condicao_pagamento)
);
ALTER TABLE kaldo_ven.pedido ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric;
CREATE TABLE IF NOT EXISTS kaldo_fin.especie_cobranca (
  id_especie_cobranca numeric PRIMARY KEY
);
ALTER TABLE kaldo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo      varchar(2),
  ADD COLUMN IF NOT EXISTS descricao varchar(60);
