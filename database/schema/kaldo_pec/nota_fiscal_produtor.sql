-- Rural producer notes a note refers to.
CREATE TABLE kaldo_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor numeric NOT NULL,
  uf varchar(2),
  data_emissao timestamp(0),
  tipo_pessoa varchar(1),
  cnpj_cpf varchar(14),
  inscricao_estadual varchar(20),
  especie varchar(5),
  serie varchar(5),
  numero_nota_fiscal_produtor numeric,
  id_ordem_compra_gado numeric,
  sequencial_propriedade numeric,
  id_entidade numeric,
  id_lote_abate numeric,
  valor_total numeric,
  aliquota_icms numeric,
  id_recebimento_gado numeric,
  chave_acesso varchar(44)
);

-- Rural producer notes referenced by a note.
CREATE VIEW kaldo_nfe.vw_nota_fiscal_produtor2 AS
  SELECT pr.id_nota_fiscal_produtor AS id_nota_fiscal, pr.uf, pr.data_emissao, pr.tipo_pessoa, kaldo.so_numero(pr.cnpj_cpf) AS cnpj_cpf,
         pr.inscricao_estadual, pr.especie, pr.serie, pr.numero_nota_fiscal_produtor AS numero
    FROM kaldo_pec.nota_fiscal_produtor pr;
